/*
 * Turns the screen's new, alter, save, cancel, open and close into calls on the source's current
 * dataset, looked up afresh each time; without a dataset they do nothing.
 */
#include "UnControleCRUD.h"

namespace tavoren {

void TControleCRUD::Novo()
{
    if (TDataSet* ds = DataSet())
        ds->Insert();
}

void TControleCRUD::Alterar()
{
    if (TDataSet* ds = DataSet())
        ds->Edit();
}

void TControleCRUD::Gravar()
{
    TDataSet* ds = DataSet();
    if (!ds)
        return;
    ds->Post();
    // If ApplyUpdates throws, CommitUpdates is skipped and the change stays pending, which
    // TFormCRUD::GravarPeloControle tests before it resumes the edit.
    if (ds->CachedUpdates() && ds->UpdatesPending()) {
        ds->ApplyUpdates();
        // Inside the caller's transaction the changes are forgotten only once it commits.
        if (!ds->Database().InTransaction())
            ds->CommitUpdates();
    }
    ds->ExecutarAposRolagem();
}

void TControleCRUD::Cancelar()
{
    TDataSet* ds = DataSet();
    if (!ds || !ds->Active())
        return;
    ds->Cancel();
    if (!ds->IsEmpty())
        ds->ExecutarAposRolagem();
}

void TControleCRUD::Fechar()
{
    TDataSet* ds = DataSet();
    if (!ds || !ds->Active())
        return;
    ds->Cancel();
    ds->Close();
}

void TControleCRUD::Abrir()
{
    TDataSet* ds = DataSet();
    if (!ds)
        return;
    // Closed first so that Open runs the query with the zeroed parameters.
    if (ds->Active())
        ds->Close();
    if (auto* q = dynamic_cast<TQuery*>(ds))
        for (int i = 0; i < q->ParamCount(); ++i)
            q->Params(i).Value = 0;
    ds->Open();
}

bool TControleCRUD::TemRegistro() const
{
    const TDataSet* ds = DataSet();
    if (!ds || !ds->Active() || ds->FieldCount() == 0 || ds->IsEmpty())
        return false;
    const TField& f = ds->Fields(0);
    // A numeric code of 0 counts as a record; an empty text code does not.
    return !f.IsNull() && !(f.IsText() && f.AsString().isEmpty());
}

} // namespace tavoren
