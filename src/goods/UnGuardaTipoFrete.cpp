/*
 * Keeps the last accepted freight type in m_lembrado and compares it with the field at every
 * change. Ligar installs the handler, and Lembrar must follow when another note is loaded, or a
 * refusal would put back the previous note's value.
 */
#include "UnGuardaTipoFrete.h"

#include "framework/data/EventosConsulta.h"
#include "framework/widgets/EventosMensagem.h"

#include <QSet>

namespace tavoren {

void TGuardaTipoFrete::Ligar(TDataSet& Nota, const QString& CampoTipoFrete, TDataSet& Despesas,
                             const QString& CampoOperacao)
{
    m_nota = &Nota;
    m_despesas = &Despesas;
    m_campo = CampoTipoFrete;
    m_operacao = CampoOperacao;
    // The handler captures this, so the guard must stay at the same address while the field can
    // still change.
    Nota[CampoTipoFrete].OnChange = [this](TField& f) {
        if (m_restaurando)
            return;
        const QString novo = f.AsString().trimmed();
        if (m_nota->IsEditing() && !novo.isEmpty() && novo != m_lembrado && m_despesas->Active()
            && !m_despesas->IsEmpty() && ConfSim(QStringLiteral("conf_critica_tfrete")) && ExisteDespesaFreteCF()) {
            MostrarMensagem(QStringLiteral("O Tipo de Frete não pode ser alterado quando existe uma despesa do tipo frete "
                                           "em \"Outras Despesas.\""),
                            tmInformacao);
            // Putting the value back changes the field again; the flag makes that nested OnChange
            // return at once.
            m_restaurando = true;
            if (m_lembrado.isEmpty())
                f.Clear();
            else
                f.SetAsString(m_lembrado);
            m_restaurando = false;
            return;
        }
        m_lembrado = novo;
    };
}

void TGuardaTipoFrete::Lembrar()
{
    m_lembrado = m_nota && m_nota->Active() && !m_nota->IsEmpty() ? (*m_nota)[m_campo].AsString().trimmed() : QString();
}

bool TGuardaTipoFrete::ExisteDespesaFreteCF() const
{
    if (!m_despesas || !m_despesas->Active())
        return false;
    // Operations are gathered without repeats, so codes 5, 5 and 7 need two type lookups.
    QSet<int> operacoes;
    m_despesas->VisitarRegistros([&](bool) { operacoes.insert((*m_despesas)[m_operacao].AsInteger()); });
    for (int operacao : operacoes)
        if (TipoOperacaoNota(operacao) == QLatin1String("CF"))
            return true;
    return false;
}

} // namespace tavoren
