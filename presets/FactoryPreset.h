#pragma once

// A built-in preset record.
struct FactoryPreset
{
};
