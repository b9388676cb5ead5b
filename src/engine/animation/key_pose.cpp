/*
 * Reads, writes, stacks and mirrors poses. A written pose holds settings and bones in one map, and
 * the codec tells them apart by whether the described type has a field of that name, so `bones` is
 * not described and is read and written separately.
 */
#include "engine/animation/key_pose.h"

#include "engine/content/type.h"

namespace nightjar {
namespace {

// `ArmL` becomes `ArmR` and the reverse. Case matters, so `travel`, which ends in a small letter,
// keeps its name.
std::string OtherSide(std::string name)
{
    if (name.ends_with('L')) {
        name.back() = 'R';
    } else if (name.ends_with('R')) {
        name.back() = 'L';
    }
    return name;
}

BoneKey ReadBone(Reader& reader, const Node& node)
{
    BoneKey key{.where = node.where};
    // A bare list is short for a turn alone; a map names its channels.
    if (node.IsList()) {
        ReadValue(reader, node, key.turn);
    } else {
        ReadValue(reader, node, key);
    }
    return key;
}

}  // namespace

void BoneKey::Describe(Type<BoneKey>& type)
{
    type.Field("move", &BoneKey::move);
    type.Field("turn", &BoneKey::turn);
    type.Field("scale", &BoneKey::scale);
}

void KeyPose::Overlay(const KeyPose& over)
{
    for (const auto& [name, key] : over) {
        BoneKey& own = (*this)[name];
        own.move = key.move ? key.move : own.move;
        own.turn = key.turn ? key.turn : own.turn;
        own.scale = key.scale ? key.scale : own.scale;
        // A complaint about the bone then points to the pose that wrote it last.
        own.where = key.where;
    }
}

KeyPose KeyPose::Mirrored() const
{
    KeyPose mirrored;
    // A reflection across the plane x = 0: offsets flip along x, while turns keep their sense
    // about x and reverse about y and z, so (10, 20, 30) becomes (10, -20, -30). Scale stays. The
    // entries are copies, so this pose is unchanged.
    for (auto [name, key] : *this) {
        if (key.move) {
            *key.move *= Vec3(-1, 1, 1);
        }
        if (key.turn) {
            *key.turn *= Vec3(1, -1, -1);
        }
        mirrored[OtherSide(name)] = key;
    }
    return mirrored;
}

void WrittenPose::Describe(Type<WrittenPose>& type)
{
    type.Field("pose", &WrittenPose::pose);
    type.Field("mirror", &WrittenPose::mirror);
    type.Field("at", &WrittenPose::at);
    type.Field("ease", &WrittenPose::ease);
    type.Field("alternate", &WrittenPose::alternate);
}

void Codec<WrittenPose>::Read(Reader& reader, const Node& node, WrittenPose& value)
{
    if (!node.IsMap()) {
        reader.Mismatch(node, "a map of bones");
        return;
    }
    const Class& type = ClassOf<WrittenPose>();
    Node words = Node::MakeMap(node.where);
    for (const Node& entry : node.items) {
        if (type.FindField(entry.key)) {
            words.items.push_back(entry);
        } else {
            value.bones[entry.key] = ReadBone(reader, entry);
        }
    }
    reader.ReadFields(words, type, &value);
}

Node Codec<WrittenPose>::Write(const WrittenPose& value)
{
    Node map = ClassOf<WrittenPose>().WriteFields(&value);
    for (const auto& [name, key] : value.bones) {
        map.Set(name, WriteValue(key));
    }
    return map;
}

}  // namespace nightjar
