/*
 * Decides whether a CT-e may be cancelled, asks the tax authority first when the document is
 * fiscal, then marks the CT-e and its receivable cancelled in the database. VerificarSistema runs
 * twice: once unlocked, to refuse early, and again with row locks inside the transaction, before a
 * request goes out. An accepted answer is held in a local optional outside the transaction, so the
 * catch block can store it again if the later steps fail. Refusals are exceptions raised through
 * Recusar, while progress goes out through the callback.
 */
#include "UnServicoCTeCancelamento.h"

#include "UnDMCTe.h"
#include "finance/services/UnDMCPR.h"
#include "framework/data/DataSet.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosFiscais.h"
#include "framework/data/UnControleTransacao.h"

#include <stdexcept>

namespace tavoren {

namespace {

// toStdString encodes the text as UTF-8, so whoever shows what() has to decode it as UTF-8 to keep
// the accents.
[[noreturn]] void Recusar(const QString& texto)
{
    throw std::runtime_error(texto.toStdString());
}

// The tests run left to right, so the field is never read from a closed or empty dataset. A value
// made only of blanks counts as not filled.
bool Preenchido(const TDataSet& d, const char16_t* campo)
{
    return d.Active() && !d.IsEmpty() && !d[campo].AsString().trimmed().isEmpty();
}

// The receivable entry of the CT-e (code 0 when none).
struct TContaCTe {
    int Codigo = 0, Empresa = 0;
};

// With several entries the one of the lowest code is returned. The locking clause is appended
// because SQL wants it after the order by.
TContaCTe LerConta(int CTe, bool Bloquear)
{
    TQuery q(QStringLiteral("select cprcod, cprempparcod from cpr where cprctecod = :0 order by cprcod")
             + (Bloquear ? QStringLiteral(" for update") : QString()));
    q.Open(CTe);
    return q.IsEmpty() ? TContaCTe{} : TContaCTe{q[u"cprcod"].AsInteger(), q[u"cprempparcod"].AsInteger()};
}

// Refused when the CT-e is cancelled already or a title of its receivable was settled, advanced or taken into
// custody. Under the transaction the CT-e's row, the entry and its titles are locked first, so no one settles a title
// between this check and the cancellation.
void VerificarSistema(int CTe, bool Bloquear)
{
    const QString bloqueio = Bloquear ? QStringLiteral(" for update") : QString();
    // With Bloquear set, a second cancellation of the same CT-e waits at this row, before it
    // reaches the receivable or the authority.
    if (AbrirConsultaValor(QStringLiteral("select ctesta from cte where ctecod =:0 ") + bloqueio, CTe)
            .toString()
            .trimmed()
        == u"EX")
        Recusar(QStringLiteral("Esse CTe já foi cancelado"));
    const TContaCTe conta = LerConta(CTe, Bloquear);
    // The titles are found through the entry, so without one there is nothing more to check.
    if (conta.Codigo <= 0)
        return;
    TQuery titulos(QStringLiteral("select doccod, docsta from doc where docempparcod = :0 and doccod in (select "
                                  "cdedoccod from cde where cdecprpgcprcod = :1 and cdecprpgcprempparcod = :2) order "
                                  "by doccod")
                   + bloqueio);
    // The company goes in twice because titles and entry are each keyed by company plus code.
    titulos.Open(QVariantList{conta.Empresa, conta.Codigo, conta.Empresa});
    for (; !titulos.Eof(); titulos.Next()) {
        const QString status = titulos[u"docsta"].AsString().trimmed();
        // A single title in one of these statuses refuses the whole cancellation.
        if (titulos[u"doccod"].AsInteger() > 0 && (status == u"AN" || status == u"BA" || status == u"CS"))
            Recusar(QStringLiteral("Essa nota possui títulos que já foram baixados e/ou antecipados."));
    }
}

// Seconds are dropped, and an invalid date gives an empty text.
QString TextoRecebimento(const QDateTime& d)
{
    return d.toString(QStringLiteral("dd/MM/yyyy hh:mm"));
}

} // namespace

void TServicoCTeCancelamento::Mensagem(const QString& Texto)
{
    // Calling an empty std::function would throw, so the message is dropped when nobody listens.
    if (AoMensagem)
        AoMensagem(Texto, 0);
}

void TServicoCTeCancelamento::Cancelar(ICTeAutoridadeCancelamento* Autoridade, int CTe, const QString& Justificativa)
{
    if (CTe <= 0)
        Recusar(QStringLiteral("Informe o CT-e"));
    if (Justificativa.trimmed().isEmpty())
        Recusar(QStringLiteral("Informe a Justificativa de Cancelamento"));

    TDMCTe dm;
    dm.Abrir(CTe);
    if (dm.QCTe.IsEmpty())
        Recusar(QStringLiteral("CT-e %1 não encontrado").arg(CTe));
    const bool numerado = dm.PossuiNumero();
    const bool enviado = dm.PossuiProtocolo();
    RegistroOperacaoFiscal operacao;
    CarregarOperacaoFiscal(dm.QCTe[u"cteopnfcod"].AsInteger(), operacao);
    // Both conditions are needed: an operation of status G, or of a kind other than CT, makes the
    // CT-e managerial, and the authority is then left out even if the CT-e has a number.
    const bool contabil = operacao.Status != u"G" && operacao.Especie.trimmed() == u"CT";
    const bool fiscal = numerado && contabil;
    Mensagem(numerado ? QStringLiteral("Gerou Numeração") : QStringLiteral("NÃO Gerou Numeração"));
    Mensagem(enviado ? QStringLiteral("Enviada p/ Receita") : QStringLiteral("NÃO Enviada p/ Receita"));
    Mensagem(contabil ? QStringLiteral("Contábil") : QStringLiteral("Gerencial"));

    if (fiscal && enviado) {
        // Any one of the three protocols is enough to go on.
        if (!Preenchido(dm.QCTeXML, u"ctexml_infinut_nprot") && !Preenchido(dm.QCTeXML, u"ctexml_infdeneg_nprot")
            && !Preenchido(dm.QCTeXML, u"ctexml_infprot_nprot"))
            Recusar(QStringLiteral("Esse CTe não foi enviado para a receita. \r\nPara cancelar esse CTe é necessário "
                                   "primeiramente enviar e cancelar na receita."));
        Mensagem(QStringLiteral("Validando para cancelamento na receita"));
    } else if (fiscal) {
        if (Preenchido(dm.QCTeXML, u"ctexml_infprot_nprot"))
            Recusar(QStringLiteral("Esse CTe já foi enviado para a receita."));
        Mensagem(QStringLiteral("Validando para inutilização"));
    }
    Mensagem(QStringLiteral("Validando para cancelamento no sistema"));
    // Without locks, this only spares a useless request; the check that counts is repeated inside
    // the transaction.
    VerificarSistema(CTe, false);
    // Required even from layout 4.00 on, because the version itself is asked of this object.
    if (fiscal && !Autoridade)
        Recusar(QStringLiteral("O componente do CT-e não foi informado para o cancelamento na receita."));

    // The tax authority's answer, once accepted, is kept whatever happens to the system's part after it: the
    // authority has cancelled or disabled the document, and a second run must not ask again.
    struct TProtocolo {
        // These point to string literals, which live as long as the program, so the struct can be
        // kept beyond the block that fills it.
        const char16_t *numero, *recebimento, *motivo;
        ICTeAutoridadeCancelamento::TResposta resposta;
    };
    std::optional<TProtocolo> protocolo;
    // The data module is a parameter because the same writing is done through dm in the
    // transaction and through a fresh one after a failure. protocolo must be set before the call.
    auto gravarProtocolo = [&](TDMCTe& m) {
        if (m.QCTeXML.IsEmpty()) {
            m.QCTeXML.Append();
            m.QCTeXML[u"ctexmlctecod"].SetAsInteger(CTe);
        } else {
            m.QCTeXML.Edit();
        }
        m.QCTeXML[protocolo->numero].SetAsString(protocolo->resposta.Protocolo);
        m.QCTeXML[protocolo->recebimento].SetAsString(TextoRecebimento(protocolo->resposta.Recebimento));
        m.QCTeXML[protocolo->motivo].SetAsString(protocolo->resposta.Motivo);
        m.QCTeXML.Post();
        m.QCTeXML.ApplyUpdates();
    };

    try {
        TControleTransacao::Executar(this, [&] {
            VerificarSistema(CTe, true);
            if (fiscal && enviado) {
                Mensagem(QStringLiteral("Cancelando na receita"));
                // A protocol already stored means an earlier run was accepted but did not finish
                // the system's part; this run goes straight to that part.
                if (!Preenchido(dm.QCTeXML, u"ctexml_infcanc_nprot")) {
                    const auto r = Autoridade->EnviarCancelamento(dm.QCTeXML[u"ctexmlchave"].AsString().trimmed(),
                                                                  dm.QCTeXML[u"ctexml_infprot_nprot"].AsString().trimmed(),
                                                                  Justificativa.trimmed());
                    // Any other status raises while protocolo is still empty, so the catch block
                    // stores nothing.
                    if (r.Status != 135 && r.Status != 136)
                        Recusar(QStringLiteral("%1 - %2").arg(r.Status).arg(r.Motivo));
                    // Set before the writing, so that the answer survives even if the writing
                    // itself fails.
                    protocolo = TProtocolo{u"ctexml_infcanc_nprot", u"ctexml_infcanc_dhrecbto", u"ctexml_infcanc_msg", r};
                    gravarProtocolo(dm);
                }
            } else if (fiscal && !Preenchido(dm.QCTeXML, u"ctexml_infinut_nprot")) {
                // "3.00" reads as 3 and disables the number; "4.00" reads as 4 and leaves only the
                // system's part.
                if (Autoridade->VersaoLayout().toDouble() >= 4) {
                    Mensagem(QStringLiteral("A partir da versão 4.00 não há inutilização de numeração: o CT-e é "
                                            "cancelado somente no sistema."));
                } else {
                    // The CT-e's number is passed as both ends of the range, so number 57 disables
                    // 57 to 57 and no other.
                    const auto r = Autoridade->Inutilizar(
                        AbrirConsultaValor(QStringLiteral("select parcnpjcpf from par join cte on cteempparcod = "
                                                          "parcod where ctecod =:0 "),
                                           CTe)
                            .toString(),
                        Justificativa.trimmed(), ObterDataHoraServidor().date().year(),
                        dm.QCTe[u"ctemodelo"].AsString().trimmed().toInt(),
                        dm.QCTe[u"cteserie"].AsString().trimmed().toInt(), dm.QCTe[u"ctenum"].AsInteger(),
                        dm.QCTe[u"ctenum"].AsInteger());
                    if (r.Status != 102)
                        Recusar(r.Motivo);
                    protocolo = TProtocolo{u"ctexml_infinut_nprot", u"ctexml_infinut_dhrecbto", u"ctexml_infinut_msg", r};
                    gravarProtocolo(dm);
                    Mensagem(QStringLiteral("Inutilizando na receita"));
                }
            }
            // Reached by fiscal and managerial CT-es alike. EX is the status VerificarSistema
            // refuses, which stops a second cancellation.
            dm.QCTe.Edit();
            dm.QCTe[u"ctesta"].SetAsString(QStringLiteral("EX"));
            dm.QCTe.Post();
            dm.QCTe.ApplyUpdates();
            Mensagem(QStringLiteral("Cancelando no Sistema"));
            // No lock is asked for here: VerificarSistema already took it in this same
            // transaction.
            const TContaCTe conta = LerConta(CTe, false);
            Mensagem(QStringLiteral("CPR: %1").arg(conta.Codigo));
            if (conta.Codigo > 0) {
                TDMCPR cpr;
                cpr.Abrir(QVariantList{conta.Codigo, conta.Empresa});
                cpr.CancelarTitulo();
                Mensagem(QStringLiteral("Cancelando Contas"));
            }
        });
    } catch (...) {
        // The failed transaction does not keep the protocol written in it, so the row is opened
        // anew and written in a transaction of its own. The rethrow then hands the caller the
        // first failure.
        if (protocolo) {
            TDMCTe m;
            m.Abrir(CTe);
            TControleTransacao::Executar(&m, [&] { gravarProtocolo(m); });
        }
        throw;
    }
    Mensagem(QStringLiteral("Finalizando"));
}

} // namespace tavoren
