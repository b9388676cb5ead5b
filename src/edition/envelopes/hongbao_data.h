#pragma once

#include "engine/content/asset.h"

namespace nightjar::HongbaoStarter {

/// The player's red-envelope balance, saved as JSON. The balance only ever grows.
///
/// The shared record is kept with the content for the run, so a game that starts again reads it from the save anew.
class HongbaoData : public Asset {
public:
    static constexpr std::string_view kKey = "HongbaoStarter.HongbaoData";
    static constexpr float NEW_USER_HONGBAO = 8.88f;  // yuan
    static constexpr float TIXIAN_CASH = 30;          // the balance that the cash-out window asks for

    static HongbaoData& inst();
    /// A record that is missing, or that does not read, is a new one.
    static std::unique_ptr<HongbaoData> Load();
    void Save() const;

    static void Describe(Type<HongbaoData>& type);

    float hongbaoAmount = 0;
    bool gotNewUserHongbao = false;         // set by any claim
    float USER_HONGBAO = NEW_USER_HONGBAO;  // the timed envelope last offered

private:
    static inline Ref<HongbaoData> shared;
};

}  // namespace nightjar::HongbaoStarter
