// The framework's FFT on FFTW, without allocating while it runs.
//
// Built with JUCE_DSP_USE_STATIC_FFTW, the framework plans its FFTW transforms in place on
// memory of unknown alignment. For those problems FFTW often picks algorithms that take a
// scratch buffer from the heap on every execution, which would put two allocations on the
// audio thread each time a reverb's convolution completes a partition. So the build links the
// framework's seven FFTW calls to the functions at the end of this file instead (the linker's
// --wrap, see brisvale_use_fftw): every plan gets aligned input and output buffers of its own
// when it is made, off the audio thread, and an execution copies through them into an
// out-of-place plan, which FFTW runs without any memory of its own.
//
// A plan's buffers belong to it, so one plan runs on one thread at a time, as each of the
// framework's FFT objects does in the convolution. Planning and destruction are serialised by
// the framework's own FFTW lock. Nothing else in the plug-in calls FFTW.

#include <fftw3.h>

#include <cstring>
#include <new>

namespace
{
    class OwnBufferPlan
    {
    public:
        enum class Kind
        {
            complexToComplex,
            realToComplex,
            complexToReal
        };

        // Null when FFTW or the memory is not to be had.
        static OwnBufferPlan* make (Kind kind, int size, int sign) noexcept
        {
            if (size <= 0)
                return nullptr;

            auto* made = new (std::nothrow) OwnBufferPlan (kind, size, sign);

            if (made != nullptr && made->plan == nullptr)
            {
                delete made;
                return nullptr;
            }

            return made;
        }

        ~OwnBufferPlan();

        // input and output may be the same memory: they are copied one after the other.
        void execute (const void* input, void* output) const noexcept
        {
            std::memcpy (in, input, inBytes);
            fftwf_execute (plan);
            std::memcpy (output, out, outBytes);
        }

        static OwnBufferPlan* from (fftwf_plan handle) noexcept { return reinterpret_cast<OwnBufferPlan*> (handle); }
        fftwf_plan handle() noexcept { return reinterpret_cast<fftwf_plan> (this); }

        OwnBufferPlan (const OwnBufferPlan&) = delete;
        OwnBufferPlan& operator= (const OwnBufferPlan&) = delete;

    private:
        OwnBufferPlan (Kind kind, int size, int sign) noexcept;

        size_t inBytes = 0;
        size_t outBytes = 0;
        void* in = nullptr;
        void* out = nullptr;
        fftwf_plan plan = nullptr;
    };

    // A real transform of n samples has n / 2 + 1 complex bins.
    size_t bytesFor (OwnBufferPlan::Kind kind, int size, bool input) noexcept
    {
        const auto complexBins = (size_t) size / 2 + 1;
        const auto samples = (size_t) size;

        if (kind == OwnBufferPlan::Kind::realToComplex)
            return input ? samples * sizeof (float) : complexBins * sizeof (fftwf_complex);

        if (kind == OwnBufferPlan::Kind::complexToReal)
            return input ? complexBins * sizeof (fftwf_complex) : samples * sizeof (float);

        return samples * sizeof (fftwf_complex);
    }

    OwnBufferPlan::OwnBufferPlan (Kind kind, int size, int sign) noexcept
        : inBytes (bytesFor (kind, size, true)),
          outBytes (bytesFor (kind, size, false)),
          in (fftwf_malloc (inBytes)),
          out (fftwf_malloc (outBytes))
    {
        if (in == nullptr || out == nullptr)
            return;

        // Planning with FFTW_ESTIMATE leaves the buffers alone; zeroed, they hold no garbage.
        std::memset (in, 0, inBytes);
        std::memset (out, 0, outBytes);

        // The rank-one planners, which the framework does not call and so are not wrapped.
        const int sizes[] = { size };

        if (kind == Kind::realToComplex)
            plan = fftwf_plan_dft_r2c (1, sizes, static_cast<float*> (in), static_cast<fftwf_complex*> (out), FFTW_ESTIMATE);
        else if (kind == Kind::complexToReal)
            plan = fftwf_plan_dft_c2r (1, sizes, static_cast<fftwf_complex*> (in), static_cast<float*> (out), FFTW_ESTIMATE);
        else
            plan = fftwf_plan_dft (1, sizes, static_cast<fftwf_complex*> (in), static_cast<fftwf_complex*> (out), sign,
                                   FFTW_ESTIMATE);
    }
}

// The real ones, reached past the wrapping.
extern "C" void __real_fftwf_destroy_plan (fftwf_plan plan);

OwnBufferPlan::~OwnBufferPlan()
{
    if (plan != nullptr)
        __real_fftwf_destroy_plan (plan);

    fftwf_free (in);
    fftwf_free (out);
}

//==============================================================================
// What the framework calls, under FFTW's own names with the linker's __wrap_ prefix. The
// framework's arrays only tell the size and direction; the plans never keep them.
extern "C"
{
    fftwf_plan __wrap_fftwf_plan_dft_1d (int n, fftwf_complex*, fftwf_complex*, int sign, unsigned)
    {
        auto* made = OwnBufferPlan::make (OwnBufferPlan::Kind::complexToComplex, n, sign);
        return made != nullptr ? made->handle() : nullptr;
    }

    fftwf_plan __wrap_fftwf_plan_dft_r2c_1d (int n, float*, fftwf_complex*, unsigned)
    {
        auto* made = OwnBufferPlan::make (OwnBufferPlan::Kind::realToComplex, n, FFTW_FORWARD);
        return made != nullptr ? made->handle() : nullptr;
    }

    fftwf_plan __wrap_fftwf_plan_dft_c2r_1d (int n, fftwf_complex*, float*, unsigned)
    {
        auto* made = OwnBufferPlan::make (OwnBufferPlan::Kind::complexToReal, n, FFTW_BACKWARD);
        return made != nullptr ? made->handle() : nullptr;
    }

    void __wrap_fftwf_destroy_plan (fftwf_plan plan)
    {
        delete OwnBufferPlan::from (plan);
    }

    // A plan that could not be made leaves the output as it was rather than crash.
    void __wrap_fftwf_execute_dft (fftwf_plan plan, fftwf_complex* in, fftwf_complex* out)
    {
        if (plan != nullptr)
            OwnBufferPlan::from (plan)->execute (in, out);
    }

    void __wrap_fftwf_execute_dft_r2c (fftwf_plan plan, float* in, fftwf_complex* out)
    {
        if (plan != nullptr)
            OwnBufferPlan::from (plan)->execute (in, out);
    }

    void __wrap_fftwf_execute_dft_c2r (fftwf_plan plan, fftwf_complex* in, float* out)
    {
        if (plan != nullptr)
            OwnBufferPlan::from (plan)->execute (in, out);
    }
}
