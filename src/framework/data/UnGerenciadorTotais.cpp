/*
 * Keeps one total per dataset and field name, moved up or down by the dataset's current row
 * through Mover. The catalogue reads the same list without changing it.
 */
#include "UnGerenciadorTotais.h"

namespace tavoren {

void TGerenciadorTotais::AdicionarCampo(TField* Campo, quint8 Tipo)
{
    if (!Campo)
        return;
    for (const TCampoTotal& c : m_campos)
        if (c.DataSet == &Campo->DataSet() && c.Campo.compare(Campo->FieldName(), Qt::CaseInsensitive) == 0)
            return;
    m_campos.push_back({&Campo->DataSet(), Campo->FieldName(), 0, Tipo});
}

void TGerenciadorTotais::Mover(double sinal)
{
    for (TCampoTotal& c : m_campos) {
        if (c.Tipo == 1) {
            // A count moves by one row without looking at the field.
            c.Total += sinal;
        } else if (TField* f = c.DataSet->Active() ? c.DataSet->FindField(c.Campo) : nullptr) {
            // Adding rows of 10 and 5 gives 15; Subtrair on the first leaves 5. Subtract while the
            // row still holds the values that were added. A closed dataset or missing field leaves
            // the total as it was.
            c.Total += sinal * f->AsFloat();
        }
    }
}

void TGerenciadorTotais::Somar()
{
    Mover(1);
}

void TGerenciadorTotais::Subtrair()
{
    Mover(-1);
}

void TGerenciadorTotais::Zerar()
{
    for (TCampoTotal& c : m_campos)
        c.Total = 0;
}

double TCatalogoCampo::ObterTotal(const TField* Campo) const
{
    if (!Campo)
        return 0;
    double total = 0;
    for (const TCampoTotal& c : m_campos)
        if (c.DataSet == &Campo->DataSet() && c.Campo.compare(Campo->FieldName(), Qt::CaseInsensitive) == 0)
            total += c.Total;
    return total;
}

double TCatalogoCampo::ObterTotal(const QString& Campo) const
{
    double total = 0;
    // By name alone, equally named fields of different datasets are added together.
    for (const TCampoTotal& c : m_campos)
        if (c.Campo.compare(Campo, Qt::CaseInsensitive) == 0)
            total += c.Total;
    return total;
}

} // namespace tavoren
