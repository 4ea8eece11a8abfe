/*
 * Keeps a sum or row count in step with a dataset. Each dataChanged goes to Seguir, which compares
 * the dataset's data version with the one kept from the last pass and either stops there or calls
 * Recalcular. Recalcular stores total and version together, writes the label if the owner is one,
 * and calls AoMudar last.
 */
#include "TotalColuna.h"

#include "framework/data/Arredondamento.h"
#include "framework/data/FormatoNumero.h"

#include <QLabel>

namespace tavoren {

TTotalColuna::TTotalColuna(QObject* Dono, TDataSet& DataSet, const QString& Campo, const QString& Prefixo)
    : QObject(Dono), m_fonte(nullptr, false, this), m_campo(Campo), m_prefixo(Prefixo)
{
    connect(&m_fonte, &TDataSource::dataChanged, this, [this](TField* f) { Seguir(f); });
    m_fonte.SetDataSet(&DataSet);
    Recalcular();
}

void TTotalColuna::DefinirMarca(const QString& Campo, const QString& Marca)
{
    m_campoMarca = Campo;
    m_marca = Marca;
    Recalcular();
}

void TTotalColuna::DefinirContagem()
{
    m_contagem = true;
    Recalcular();
}

bool TTotalColuna::Conta(TDataSet& d) const
{
    if (m_campoMarca.isEmpty())
        return true;
    const TField* f = d.FindField(m_campoMarca);
    return f && f->AsString() == m_marca;
}

QLabel* TTotalColuna::Visor() const
{
    return qobject_cast<QLabel*>(parent());
}

QString TTotalColuna::Texto(double Total) const
{
    return m_prefixo + (m_contagem ? QString::number(qRound64(Total))
                                   : FormatFloat(QString::fromLatin1(kFormatoDinheiro), Total));
}

bool TTotalColuna::Depende(TDataSet& d, const TField& Mudado) const
{
    for (const QString* nome : {&m_campo, &m_campoMarca}) {
        if (nome->isEmpty())
            continue;
        const TField* f = d.FindField(*nome);
        // A calculated field may be derived from the one written, and a field not found can't be
        // ruled out, so both count as depending.
        if (!f || f == &Mudado || f->Calculated())
            return true;
    }
    return false;
}

void TTotalColuna::Seguir(const TField* Mudado)
{
    TDataSet* d = DataSet();
    if (m_feito && d) {
        const quint64 versao = d->VersaoDados();
        if (versao == m_versao)
            return; // only the current row moved
        // With 7 kept, version 8 means this one write is all that happened, so an unrelated field
        // leaves the total valid. At 9 something else changed too, and the rows are summed again.
        if (Mudado && versao == m_versao + 1 && !Depende(*d, *Mudado)) {
            m_versao = versao; // another field of the current row
            return;
        }
    }
    Recalcular();
}

void TTotalColuna::Recalcular()
{
    TDataSet* d = DataSet();
    double total = 0;
    const TField* f = d && d->Active() ? d->FindField(m_campo) : nullptr;
    const TField* marca = f && !m_campoMarca.isEmpty() ? d->FindField(m_campoMarca) : nullptr;
    // A marking field that is set but not found gives 0, not the sum of all the rows.
    if (f && (marca || m_campoMarca.isEmpty()))
        d->VisitarVisiveis([&](bool) {
            if (!marca || marca->AsString() == m_marca)
                total += Parcela(*f);
        });
    m_total = ArredondarValor(total, 2);
    m_versao = d ? d->VersaoDados() : 0;
    m_feito = true;
    if (QLabel* l = Visor())
        l->setText(Texto(m_total));
    if (AoMudar)
        AoMudar(m_total);
}

} // namespace tavoren
