/*
 * Turns the layer names and numbers that content uses into indices and 32-bit masks. Names are
 * looked up in the layers asset, which is loaded when a name is first needed, and numbers are
 * taken as they are. Find reports a missing name as an empty optional, Named turns that into a
 * fault, and Read turns it into a content mismatch. The mask codec builds on Read for lists and
 * single names, but takes a lone number as raw bits.
 */
#include "engine/scene/layers.h"

#include "engine/content/content.h"
#include "engine/content/type.h"
#include "engine/text/number_text.h"

namespace nightjar {
namespace {

constexpr std::string_view kLayersId = "layers";

bool IsLayer(int number)
{
    return number >= 0 && number < kLayerCount;
}

}  // namespace

NIGHTJAR_CLASS(Layers);

void Layers::Describe(Type<Layers>& type)
{
    type.Field("numbers", &Layers::numbers).Required();
    // Keeps numbers below the width of the mask, because LayerMask::Of shifts 1U by them and a
    // shift by 32 or more is undefined.
    type.Rule([](const Layers& layers, Complaints& complaints) {
        for (const auto& [name, number] : layers.numbers) {
            if (!IsLayer(number)) {
                complaints.push_back(name + " must be a number from 0 to 31");
            }
        }
    });
}

std::optional<int> Layers::Find(std::string_view name)
{
    if (!Content::Has(kLayersId)) {
        return std::nullopt;
    }
    const auto& numbers = Content::Load<Layers>(kLayersId)->numbers;
    const auto found = numbers.find(name);
    return found == numbers.end() ? std::nullopt : std::optional(found->second);
}

int Layers::Named(std::string_view name)
{
    const std::optional<int> number = Find(name);
    if (!number) {
        throw Fault("no layer is called " + std::string(name));
    }
    return *number;
}

int Layers::Read(Reader& reader, const Node& node)
{
    std::optional<int> number = ParseInt(node.text);
    // A number wins over a name, so the text 7 is layer 7 and the asset is not consulted.
    if (!number) {
        // A fault while the asset loads ends at this boundary and leaves number empty, so it is
        // then reported as a mismatch at this node.
        Guarded(nullptr, "reading the layers", [&] { number = Find(node.text); });
    }
    if (!number || !IsLayer(*number)) {
        reader.Mismatch(node, "a layer's name or number");
        // Once the mismatch is reported, the caller still gets an index that can be shifted by.
        return 0;
    }
    return *number;
}

LayerMask LayerMask::Named(std::string_view name)
{
    return Of(Layers::Named(name));
}

void Codec<LayerMask>::Read(Reader& reader, const Node& node, LayerMask& value)
{
    // The items below are added to what value holds, so earlier layers must be cleared first.
    value = {};
    if (node.text == "all") {
        value = LayerMask::All();
    } else if (const auto bits = ParseInt64(node.text)) {
        // A lone number is a set of bits, but inside a list it is a layer: 5 alone means layers 0
        // and 2, while a list holding 5 means layer 5, bits 32. The cast keeps the low 32 bits, so
        // -1 selects all layers.
        value.bits = static_cast<std::uint32_t>(*bits);
    } else {
        for (const Node& item : node.IsList() ? std::span(node.items) : std::span(&node, 1)) {
            value = value | LayerMask::Of(Layers::Read(reader, item));
        }
    }
}

Node Codec<LayerMask>::Write(const LayerMask& value)
{
    // Written as one decimal number, which Read takes back as bits: layers 0 and 2 become 5.
    return Node::Scalar(std::to_string(value.bits));
}

}  // namespace nightjar
