#pragma once
// The Brazilian occupation codes (table cbo): a code typed by the user and its description. The table's key
// decides whether a code is already registered; a code a job function names cannot be deleted.

#include "framework/data/UnDataModuleBase.h"

#include <exception>

namespace tavoren {

class TDMCBO : public TDataModuleBase {
    Q_OBJECT
public:
    explicit TDMCBO(QObject* Dono = nullptr);

    // The user's message for a failed save: a code already registered is named as such.
    static QString MensagemErroGravacao(const std::exception& Erro);

    // A code of 0 or less is refused (the code is typed, never drawn); then the base's checks.
    void QBeforePost(TDataSet& DataSet) override;
    // A code a job function names stays.
    void QBeforeDelete(TDataSet& DataSet) override;
    // A deletion is written at once.
    void QAfterDelete(TDataSet& DataSet) override;
};

} // namespace tavoren
