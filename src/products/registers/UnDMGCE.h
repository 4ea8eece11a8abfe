#pragma once
// The category managers (table gce): per company and product category one employee in charge of it, with the
// category's days of sale (its turnover) and expected margin. One module per screen; its name is cleared, so any
// number live at once. A new row belongs to the logged-in company. A category that already has a manager in the
// company is refused before the post - on a new row and on a row moved to another category - and, when another
// station saved one in the meantime, by the table's key, with the same message.

#include "framework/data/UnDataModuleBase.h"

#include <exception>

namespace tavoren {

class TDMGCE : public TDataModuleBase {
    Q_OBJECT
public:
    explicit TDMGCE(QObject* Dono = nullptr);

    TQuery& QGCE = Q;
    TDataSource& DsGCE = Ds;
    TUpdateSQL& USGCE = US;

    static const char* const MensagemCategoriaComGerente; // "Categoria já possui gerente cadastrado."
    // The user's message for a failed save: a category taken by another station's save is named as such.
    static QString MensagemErroGravacao(const std::exception& Erro);

    // The company of the session; the employee focused.
    void QNewRecord(TDataSet& DataSet) override;
    // The base's checks, then the category free in the company (leaving this row's own key out).
    void QBeforePost(TDataSet& DataSet) override;
    // A deletion is written at once.
    void QAfterDelete(TDataSet& DataSet) override;
};

} // namespace tavoren
