/*
 * Turns an entered CT-e into a numbered one with its receivable. Faturar checks the copy loaded by
 * the constructor, then opens a transaction, locks the row and reads everything again before
 * deciding. The number is stored in the data module first, because LancarReceber copies it from
 * there into the receivable. Refusals are exceptions thrown inside the transaction, so they leave
 * it before its normal end.
 */
#include "UnServicoCTe.h"

#include "UnDMCTe.h"
#include "finance/services/UnDMCprCprpg.h"
#include "framework/data/DataSet.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosFiscais.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"

#include <stdexcept>

namespace tavoren {

namespace {

// The text travels as UTF-8, the encoding toStdString() produces, so a catcher must decode what()
// as UTF-8 to keep the accents.
[[noreturn]] void Recusar(const QString& texto)
{
    throw std::runtime_error(texto.toStdString());
}

// Turns a code of zero or less into a null value: 12 stays 12, while 0 becomes null, so the column
// does not hold a 0 that names no account.
QVariant OuNulo(int valor)
{
    return valor > 0 ? QVariant(valor) : QVariant();
}

// The receivable of the numbered CT-e the data module holds, one installment per cteplpg row, saved in the
// caller's transaction.
void LancarReceber(TDMCTe& cte)
{
    RegistroOperacaoFiscal operacao;
    CarregarOperacaoFiscal(cte.QCTe[u"cteopnfcod"].AsInteger(), operacao);
    // The server's time, as the account's own defaults take it (a workstation's clock may be off).
    const QDateTime agora = ObterDataHoraServidor();
    TDMCprCprpg m;
    m.Abrir(0);
    TDataSet& c = m.QCPR;
    c.Append();
    c[u"cprempparcod"].SetAsInteger(cte.QCTe[u"cteempparcod"].AsInteger());
    c[u"cprtipo"].SetAsString(QStringLiteral("CRC"));
    c[u"cprmodg"].SetAsString(QStringLiteral("FT"));
    c[u"cprparcod"].SetAsInteger(cte.QCTe[u"ctedestparcod"].AsInteger());
    c[u"cprdevparcod"].SetAsInteger(cte.QCTe[u"ctedestparcod"].AsInteger());
    c[u"cprdocnum"].SetAsInteger(cte.QCTe[u"ctenum"].AsInteger());
    c[u"cprdocserie"].SetAsString(cte.QCTe[u"cteserie"].AsString());
    c[u"cpr_d_competencia"].SetAsDate(agora.date());
    c[u"cprvt"].SetAsDecimal(cte.QCTe[u"ctevl"].AsDecimal());
    c[u"cprrcaparcod"].SetAsInteger(0);
    c[u"cpr_cart_codigo"].SetAsInteger(1);
    c[u"cpr_conta_id"].SetValue(OuNulo(operacao.Conta));
    c[u"cpr_cc_id"].SetValue(OuNulo(operacao.CentroCusto));
    c[u"cpr_notafiscal"].SetAsString(cte.QCTe[u"ctenum"].AsString());
    c[u"cprctecod"].SetAsInteger(cte.QCTe[u"ctecod"].AsInteger());
    TDataSet& p = cte.QCTePlpg;
    // Lives until the function returns, so it spans the whole visit below.
    TControlesDesligados guarda(p);
    p.VisitarRegistros([&](bool) {
        // Each CT-e installment becomes one receivable installment with the same number: rows 1
        // and 2 give cprpgcod 1 and 2. Both due-date columns start equal, as do both
        // collection-type columns.
        TDataSet& g = m.QCPRPg;
        g.Append();
        g[u"cprpgcprempparcod"].SetAsInteger(c[u"cprempparcod"].AsInteger());
        g[u"cprpgcod"].SetAsInteger(p[u"cteplpgparc"].AsInteger());
        g[u"cprpgdvenc"].SetAsDate(p[u"cteplpgdtvenc"].AsDate());
        g[u"cprpgdvenco"].SetAsDate(p[u"cteplpgdtvenc"].AsDate());
        g[u"cprpgv"].SetAsDecimal(p[u"cteplpgv"].AsDecimal());
        g[u"cprpgtccod"].SetAsInteger(p[u"cteplpgtccod"].AsInteger());
        g[u"cprpgtccodo"].SetAsInteger(p[u"cteplpgtccod"].AsInteger());
        g[u"cprpgsta"].SetAsString(QStringLiteral("A"));
        g[u"cprpg_d_lanc"].SetAsDateTime(agora);
        g[u"cprpg_d_competencia"].SetAsDate(agora.date());
        g.Post();
    });
    // Comes after the visit so that every installment has been posted by then.
    m.Gravar();
}

} // namespace

TServicoCTeFaturar::TServicoCTeFaturar(int CTe) : m_cte(CTe), m_dm(new TDMCTe)
{
    m_dm->Abrir(CTe);
}

TServicoCTeFaturar::~TServicoCTeFaturar()
{
    // Deleted here because the header only forward-declares TDMCTe; the class owns it and forbids
    // copying, which rules out a double delete.
    delete m_dm;
}

void TServicoCTeFaturar::Faturar()
{
    if (m_dm->QCTe.IsEmpty())
        Recusar(QStringLiteral("CT-e %1 não encontrado").arg(m_cte));
    // A quick exit without a lock; the check that counts is repeated under the lock.
    if (m_dm->QCTe[u"ctesta"].AsString().trimmed() == u"FT")
        return;
    TControleTransacao::Executar(m_dm, [&] {
        // Another workstation may have numbered it since it was read: its row decides, locked until the commit.
        const QString status =
            AbrirConsultaValor(QStringLiteral("select ctesta from cte where ctecod =:0 for update"), m_cte)
                .toString()
                .trimmed();
        // Read again now that the row is locked, so the operation, values and installments used
        // below are not the older copy.
        m_dm->Abrir(m_cte);
        if (status == u"FT")
            return;
        if (status != u"AA")
            Recusar(QStringLiteral("O CT-e %1 está cancelado e não pode ser numerado.").arg(m_cte));
        // Asked for only after the status check, so a refused CT-e requests no number.
        const NumeracaoLayoutNota seq =
            ProximoNumeroLayoutNota(dbkuo(), Sessao().Empresa, m_dm->QCTe[u"cteopnfcod"].AsInteger());
        if (seq.Numero <= 0)
            Recusar(QStringLiteral("Não foi possível obter o numero e a série para esse CTe"));
        m_dm->QCTe.Edit();
        m_dm->QCTe[u"ctenum"].SetAsInteger(seq.Numero);
        m_dm->QCTe[u"cteserie"].SetAsString(seq.Serie.trimmed());
        m_dm->QCTe[u"ctesta"].SetAsString(QStringLiteral("FT"));
        m_dm->QCTe.Post();
        m_dm->QCTe.ApplyUpdates();
        // Runs after the number is set: with 152, the receivable gets cprdocnum 152 and
        // cpr_notafiscal "152". Without installments the CT-e is numbered and no receivable is
        // written.
        if (!m_dm->QCTePlpg.IsEmpty())
            LancarReceber(*m_dm);
    });
}

} // namespace tavoren
