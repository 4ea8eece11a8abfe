/*
 * Drives card-payment transactions for a sale: it selects one of its drivers, passes requests to
 * it, and takes the answers still pending through payment, printing and confirmation or
 * cancellation. ImprimirTransacoesPendentes runs the closing sequence, calling FinalizarCupom for
 * an open coupon, then printing the copies by payment group and at last confirming or undoing. The
 * printer and the screen are reached only through event handlers, and a printer command that fails
 * is raised as EVUVuTEFDECF, which those two methods turn into a retry question. The selected
 * driver is shared state, switched to the driver of the answer being handled.
 */
#include "VUVuTEFD.h"

#include "framework/data/FormatoNumero.h"
#include "framework/data/NumeroCartao.h"
#include "framework/data/PastaPrograma.h"
#include "platform/FileUtil.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QThread>
#include <QTimer>

#include <algorithm>

namespace tavoren {

namespace {
QString valor(double v) { return FormatFloat(QStringLiteral("0.00"), v); }

// Callers start retorno at -1, so a missing handler and one that leaves the value alone both end
// in the first message. Zero is a reported failure, a positive value success.
void verificarRetorno(int retorno, const QString& naoTratado, const QString& erro)
{
    if (retorno < 0)
        throw EVUVuTEFDECF(naoTratado);
    if (retorno == 0)
        throw EVUVuTEFDECF(erro);
}
} // namespace

TVUVuTEFD::TVUVuTEFD(QObject* parent)
    : QObject(parent),
      MultiplosCartoes(false,
                       [this](const bool&, const bool& v) {
                           // Raises while answers are pending, before the new value is returned;
                           // the sale in progress keeps the setting it started with.
                           semPendentes("MultiplosCartoes");
                           return v;
                       }),
      NumeroMaximoCartoes(0, [](const int&, const int& v) { return std::max(v, 0); }),
      AutoEfetuarPagamento(false,
                           [this](const bool&, const bool& v) {
                               semPendentes("AutoEfetuarPagamento");
                               return v;
                           }),
      AutoFinalizarCupom(true,
                         [this](const bool&, const bool& v) {
                             semPendentes("AutoFinalizarCupom");
                             return v;
                         }),
      AutoAtivarGP(true,
                   [this](const bool&, const bool& v) {
                       // Passed on to all drivers without comparing, so a value set on a single
                       // driver is overwritten.
                       for (TVUVuTEFDClass* d : m_drivers)
                           d->AutoAtivarGP = v;
                       return v;
                   }),
      NumVias(2,
              [this](const int& anterior, const int& v) {
                  // Only drivers that still hold the previous general value follow. With 2 in
                  // general and 1 on one driver, a change to 3 leaves that driver at 1.
                  for (TVUVuTEFDClass* d : m_drivers)
                      if (d->NumVias() == anterior)
                          d->SetNumVias(v);
                  return v;
              }),
      EsperaSTS(7,
                [this](const int& anterior, const int& v) {
                    // Follows the same rule as NumVias, but limited to the drivers built on the
                    // TXT class.
                    for (TVUVuTEFDClass* d : m_drivers)
                        if (dynamic_cast<TVUVuTEFDClassTXT*>(d) && d->EsperaSTS == anterior)
                            d->EsperaSTS = v;
                    return v;
                }),
      EsperaSleep(250,
                  [](const int&, const int& v) {
                      // Both limits are accepted values: 10 and 500 pass, 9 and 501 raise.
                      if (v < 10)
                          throw EVUVuTEFDErro(QStringLiteral("Valor mínimo de EsperaSleep deve ser: 10"));
                      if (v > 500)
                          throw EVUVuTEFDErro(QStringLiteral("Valor máximo de EsperaSleep deve ser: 500"));
                      return v;
                  }),
      TEFDial(*this, gpTefDial), TEFDisc(*this, gpTefDisc), TEFHiper(*this, gpHiperTef), TEFGPU(*this, gpTefGpu),
      TEFGood(*this, gpGoodCard), TEFFoxWin(*this, gpFoxWin), TEFPetrocard(*this, gpPetrocard),
      TEFCrediShop(*this, gpCrediShop), TEFConvCard(*this, gpConvCard), TEFCliSiTefModular(*this, gpCliSiTefModular),
      TEFDirecao(*this, gpTefDirecao), TEFElgin(*this, gpTefElgin), TEFAuttar(*this), TEFPayGo(*this),
      TEFCliSiTef(*this), TEFPayGoWeb(*this), TEFVeSPague(*this), TEFCliDTEF(*this), TEFBanese(*this),
      TEFTicketCar(*this), TEFCappta(*this),
      m_dialScopeGetcard(*this)
{
    // The pointers refer to members of this object, so nothing here is to be deleted. Loops over
    // the drivers, such as starting and cancelling, run in this order.
    m_drivers = {&TEFDial,     &TEFDisc,     &TEFHiper,   &TEFGPU,   &TEFGood,      &TEFFoxWin,
                 &TEFPetrocard, &TEFCrediShop, &TEFConvCard, &TEFCliSiTefModular, &TEFDirecao, &TEFElgin,
                 &TEFAuttar,   &TEFPayGo,    &TEFCliSiTef, &TEFPayGoWeb, &TEFVeSPague,
                 &TEFCliDTEF,  &TEFBanese,   &TEFTicketCar, &TEFCappta,
                 &m_dialScopeGetcard};
    // Type and pointer must name the same driver, since SetGPAtual returns early when the type is
    // already the current one.
    m_gpAtual = gpPayGo;
    m_atual = &TEFPayGo;
}

TVUVuTEFD::~TVUVuTEFD() = default;

void TVUVuTEFD::semPendentes(const char* Propriedade) const
{
    // The property's name goes into the message, so each caller passes its own.
    if (m_pendentes.Count() > 0)
        throw EVUVuTEFDErro(QStringLiteral("Existem Respostas Pendentes. Não é possível alterar \"%1\"")
                                .arg(QLatin1String(Propriedade)));
}

QString TVUVuTEFD::PathBackup() const
{
    // Without a folder of its own the component uses TEF under the program's folder.
    return m_pathBackup.isEmpty() ? ArquivoPastaPrograma(QStringLiteral("TEF")) : m_pathBackup;
}

void TVUVuTEFD::SetPathBackup(const QString& Valor)
{
    // The folder cannot move under an initialized driver; the check looks at the one currently
    // selected.
    if (TVUVuTEFDClass* t = TEF(); t && t->Inicializado())
        throw EVUVuTEFDErro(QStringLiteral("PathBackup não pode ser modificado com o VUVuTEFD Inicializado"));
    QString v = Valor.trimmed();
    // Drops trailing separators of either kind, so /dados/tef// becomes /dados/tef. The size test
    // keeps a lone / from becoming empty, which would mean the default folder.
    while (v.size() > 1 && (v.endsWith(QLatin1Char('\\')) || v.endsWith(QLatin1Char('/'))))
        v.chop(1);
    m_pathBackup = v;
}

void TVUVuTEFD::SetArqLOG(const QString& Valor)
{
    // Drivers that share the general log name move with it, while one with a name of its own keeps
    // it. m_arqLog must change after the loop, which still compares with the old name.
    for (TVUVuTEFDClass* c : m_drivers)
        if (c->ArqLOG == m_arqLog)
            c->ArqLOG = Valor;
    m_arqLog = Valor;
}

TVUVuTEFDClass* TVUVuTEFD::Driver(TVUVuTEFDTipo Tipo) const
{
    for (TVUVuTEFDClass* d : m_drivers)
        if (d->Tipo() == Tipo)
            return d;
    // A type without a driver gives null, which SetGPAtual stores; that is why users of m_atual
    // test it.
    return nullptr;
}

void TVUVuTEFD::SetGPAtual(TVUVuTEFDTipo Tipo)
{
    // gpNenhum means no choice, so the current selection stays.
    if (Tipo == gpNenhum || Tipo == m_gpAtual)
        return;
    m_atual = Driver(Tipo);
    m_gpAtual = Tipo;
}

bool TVUVuTEFD::Inicializado(TVUVuTEFDTipo Tipo)
{
    // Asking about a driver also selects it, and it stays selected after the call.
    SetGPAtual(Tipo);
    const TVUVuTEFDClass* t = TEF();
    return t && t->Inicializado();
}

// Without a driver the component's own request object is returned, so callers always receive a
// valid reference. Resp does the same.
TVUVuTEFDReq& TVUVuTEFD::Req() { return m_atual ? m_atual->Req() : m_reqVazia; }
TVUVuTEFDResp& TVUVuTEFD::Resp() { return m_atual ? m_atual->Resp() : m_respVazia; }
QString TVUVuTEFD::ArqResp() const { return m_atual ? m_atual->ArqResp() : QString(); }
QString TVUVuTEFD::ArqSTS() const { return m_atual ? m_atual->ArqSTS() : QString(); }

// Raises for the first missing handler, before Inicializar touches the disk or a driver, so that
// the lack does not surface in the middle of a sale.
void TVUVuTEFD::verificarEventos(TVUVuTEFDTipo Tipo) const
{
    auto falta = [](const char* evento) {
        throw EVUVuTEFDErro(QStringLiteral("Evento \"%1\" não programado").arg(QLatin1String(evento)));
    };
    if (!OnExibeMsg)
        falta("OnExibeMsg");
    if (!OnComandaECF)
        falta("OnComandaECF");
    // The clients whose waits have no limit are interrupted only from there.
    if ((Tipo == gpCliSiTef || Tipo == gpBanese || Tipo == gpTicketCar) && !OnAguardaResp)
        falta("OnAguardaResp");
    if (!OnComandaECFAbreVinculado)
        falta("OnComandaECFAbreVinculado");
    if (!OnComandaECFImprimeVia)
        falta("OnComandaECFImprimeVia");
    if (!OnInfoECF)
        falta("OnInfoECF");
}

void TVUVuTEFD::Inicializar(TVUVuTEFDTipo Tipo)
{
    verificarEventos(Tipo);
    const QString pasta = PathBackup();
    // Owner-only permissions are set just when the folder is created here; an existing folder
    // keeps those it has.
    if (!QDir(pasta).exists() && QDir().mkpath(pasta))
        QFile::setPermissions(pasta, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Looks again instead of relying on mkpath, so a failed creation ends here with the folder's
    // name in the message.
    if (!QDir(pasta).exists())
        throw EVUVuTEFDErro(QStringLiteral("Diretório de Backup não existente:\r\n") + pasta);
    if (Tipo != gpNenhum) {
        SetGPAtual(Tipo);
        TVUVuTEFDClass* t = TEF();
        if (!t)
            throw EVUVuTEFDErro(QStringLiteral("Cliente TEF não disponível"));
        try {
            // Habilitado is set only after a successful start, which brings the driver into the
            // loops over enabled drivers, such as the one in CancelarTransacoesPendentes.
            t->Inicializar();
            t->Habilitado = true;
        } catch (...) {
            // A start that failed halfway is taken back before the error goes on to the caller.
            t->DesInicializar();
            throw;
        }
        return;
    }
    // With gpNenhum the enabled drivers are started in turn. One failure does not stop the rest:
    // the messages are collected and raised together at the end, and the drivers that did start
    // stay initialized.
    QString falhas;
    for (TVUVuTEFDClass* c : m_drivers) {
        if (!c->Habilitado)
            continue;
        try {
            c->Inicializar();
        } catch (const std::exception& e) {
            c->DesInicializar();
            falhas += QString::fromUtf8(e.what()) + QStringLiteral("\r\n");
        }
    }
    if (!falhas.isEmpty())
        throw EVUVuTEFDErro(falhas);
}

void TVUVuTEFD::DesInicializar(TVUVuTEFDTipo Tipo)
{
    if (Tipo != gpNenhum) {
        // Selects the driver first, so it remains the current one after being shut down.
        SetGPAtual(Tipo);
        if (TVUVuTEFDClass* t = TEF())
            t->DesInicializar();
        return;
    }
    for (TVUVuTEFDClass* c : m_drivers)
        if (c->Habilitado)
            c->DesInicializar();
}

bool TVUVuTEFD::PRE(double Valor, const QString& DocumentoVinculado, int Moeda)
{
    // The selection can be empty after SetGPAtual was given a type without a driver.
    if (!m_atual)
        throw EVUVuTEFDErro(QStringLiteral("Cliente TEF não disponível"));
    return m_atual->PRE(Valor, DocumentoVinculado, Moeda);
}

void TVUVuTEFD::CNF(const QString& Rede, const QString& NSU, const QString& Finalizacao,
                    const QString& DocumentoVinculado)
{
    if (!m_atual)
        throw EVUVuTEFDErro(QStringLiteral("Cliente TEF não disponível"));
    m_atual->CNF(Rede, NSU, Finalizacao, DocumentoVinculado);
}

// ---- the pending transactions of a sale --------------------------------------------------------------------------

TVUVuTEFDArrayGrupoRespostasPendentes TVUVuTEFD::AgruparRespostasPendentes() const
{
    // Answers with the same payment index and the same order form one group. Two answers of 10.00
    // and 5.00 on index 02 and one of 20.00 on 03, all with order 0, give 15.00 and 20.00.
    TVUVuTEFDArrayGrupoRespostasPendentes grupos;
    for (int i = 0; i < m_pendentes.Count(); ++i) {
        const TVUVuTEFDResp& r = *m_pendentes[i];
        auto g = std::find_if(grupos.begin(), grupos.end(), [&](const TVUVuTEFDGrupoRespostasPendentes& x) {
            return x.IndiceFPG_ECF == r.IndiceFPG_ECF && x.OrdemPagamento == r.OrdemPagamento;
        });
        if (g == grupos.end()) {
            grupos.append({r.IndiceFPG_ECF, r.OrdemPagamento, 0});
            g = grupos.end() - 1;
        }
        g->Total += r.ValorTotal;
    }
    // The stable sort keeps groups of equal order in the sequence in which their first answers
    // appeared.
    std::stable_sort(grupos.begin(), grupos.end(), [](const auto& a, const auto& b) {
        return a.OrdemPagamento < b.OrdemPagamento;
    });
    return grupos;
}

void TVUVuTEFD::ConfirmarTransacoesPendentes(bool ApagarRespostasPendentes)
{
    GravaLog(QStringLiteral("ConfirmarTransacoesPendentes"));
    for (int i = 0; i < m_pendentes.Count(); ++i) {
        TVUVuTEFDResp& r = *m_pendentes[i];
        // Repeats for a single answer until it is settled or the operator gives up; the next
        // answer is then handled either way.
        for (;;) {
            // The confirmation must go through the driver that made the transaction, not the one
            // selected at the moment.
            SetGPAtual(r.TipoGP);
            TVUVuTEFDClass* d = TEF();
            try {
                if (!d)
                    break;
                // The flag keeps a retry from confirming twice: if CNF went through and deleting a
                // file failed, the next round only deletes.
                if (!r.CNFEnviado) {
                    d->CNF(r.Rede, r.NSU, r.Finalizacao, r.DocumentoVinculado);
                    r.SetCNFEnviado(true);
                }
                if (ApagarRespostasPendentes) {
                    ApagarArquivoTEF(r.ArqRespPendente);
                    ApagarArquivoTEF(r.ArqBackup);
                }
                break;
            } catch (const std::exception&) {
                // Given up: the backup stays, and the next start settles the transaction.
                if (!d->tentarNovamente(QStringLiteral("Não foi possível confirmar a Transação TEF.\r\nDeseja tentar novamente ?")))
                    break;
            }
        }
    }
    // The handler runs while the list is still filled, since it receives the answers.
    if (m_pendentes.Count() > 0 && OnDepoisConfirmarTransacoes) {
        try {
            OnDepoisConfirmarTransacoes(m_pendentes);
        } catch (...) {
            // An error in the handler must not leave settled answers in the list; they are removed
            // before it is passed on.
            if (ApagarRespostasPendentes)
                m_pendentes.Clear();
            throw;
        }
    }
    if (ApagarRespostasPendentes)
        m_pendentes.Clear();
}

void TVUVuTEFD::ApagarRespostasPendentes()
{
    GravaLog(QStringLiteral("ApagarRespostasPendentes"));
    for (int i = 0; i < m_pendentes.Count(); ++i) {
        TVUVuTEFDResp& r = *m_pendentes[i];
        for (;;) {
            SetGPAtual(r.TipoGP);
            try {
                // ApagarArquivoTEF accepts an empty or already deleted name, so a retry after the
                // second deletion failed can repeat both.
                ApagarArquivoTEF(r.ArqRespPendente);
                ApagarArquivoTEF(r.ArqBackup);
                break;
            } catch (const std::exception& e) {
                // When the operator declines, the file stays on disk, but the answer still leaves
                // the list below.
                if (DoExibeMsg(opmYesNo, QString::fromUtf8(e.what()) + QStringLiteral("\r\nDeseja tentar novamente ?"))
                    != kTEFSim)
                    break;
            }
        }
    }
    m_pendentes.Clear();
}

void TVUVuTEFD::CancelarTransacoesPendentes()
{
    try {
        // The work is done per driver, over the enabled ones, rather than per answer in the list.
        // An exception ends the loop, so the drivers after it are not reached.
        for (TVUVuTEFDClass* d : m_drivers)
            if (d->Habilitado)
                d->CancelarTransacoesPendentesClass();
    } catch (...) {
        // The list is emptied on failure too, so that undone transactions are not handled again as
        // pending.
        m_pendentes.Clear();
        throw;
    }
    m_pendentes.Clear();
}

void TVUVuTEFD::FinalizarCupom(bool DesbloquearMouseTecladoNoTermino)
{
    GravaLog(QStringLiteral("FinalizarCupom")
             + (DesbloquearMouseTecladoNoTermino ? QStringLiteral(", DesbloquearMouseTecladoNoTermino") : QString()));
    // Stays false only when the operator refuses another try, which leads to the cancellation at
    // the end.
    bool finalizado = false;
    for (;;) {
        try {
            BloquearMouseTeclado(true);
            QChar e = EstadoECF();
            // Read once per attempt, because the steps below treat a non-fiscal receipt
            // differently until it ends.
            const bool naoFiscal = e == QLatin1Char('N');
            QChar passo = QLatin1Char('V');
            // Each round does what the printer's state asks for and reads the state again: V
            // subtotals, P pays and closes, N closes, and L ends the loop.
            while (e != QLatin1Char('L')) {
                if (e == QLatin1Char('O'))
                    throw EVUVuTEFDECF(QStringLiteral("Erro ao obter Estado do ECF"));
                // A non-fiscal receipt reads "N" from start to end: its own steps stand in for the state.
                QChar atual = naoFiscal ? passo : e;
                try {
                    if (atual == QLatin1Char('V')) {
                        ECFSubtotaliza(m_pendentes.TotalDesconto());
                    } else if (atual == QLatin1Char('P')) {
                        if (!AutoEfetuarPagamento) {
                            int ordem = 0;
                            for (const TVUVuTEFDGrupoRespostasPendentes& g : AgruparRespostasPendentes()) {
                                // A group with an order above 0 is not paid again, so a retry does
                                // not repeat a payment already registered.
                                if (g.OrdemPagamento > 0) {
                                    ordem = g.OrdemPagamento;
                                    continue;
                                }
                                ++ordem;
                                // Nothing is sent once the subtotal is down to zero or when the
                                // group has no value, yet the group still receives its order.
                                if (InfoECFAsDouble(ineSubTotal) > 0 && g.Total > 0)
                                    ECFPagamento(g.IndiceFPG_ECF, g.Total);
                                // The groups are a separate copy, so the order has to be written
                                // back to the answers, where the printing looks for it.
                                for (int i = 0; i < m_pendentes.Count(); ++i) {
                                    TVUVuTEFDResp& r = *m_pendentes[i];
                                    if (r.IndiceFPG_ECF != g.IndiceFPG_ECF || r.OrdemPagamento != 0)
                                        continue;
                                    if (r.Header == QLatin1String("CHQ") && CHQEmGerencial) {
                                        // An order of 999 is above the 998 tested when printing,
                                        // so the cheque goes to the management report. It takes no
                                        // place in the count: after order 1, a single cheque gets
                                        // 999 and the next group gets 2.
                                        r.SetOrdemPagamento(999);
                                        --ordem;
                                    } else {
                                        r.SetOrdemPagamento(ordem);
                                    }
                                }
                            }
                        }
                        // Lets the closing step below run in the same round as the payments.
                        atual = QLatin1Char('N');
                    } else if (atual != QLatin1Char('N')) {
                        throw EVUVuTEFDErro(QStringLiteral("ECF deve estar em Venda ou Pagamento"));
                    }
                } catch (...) {
                    // For a non-fiscal receipt a failing subtotal or payment is passed over and
                    // the next step follows; on a fiscal coupon the error ends the attempt.
                    if (!naoFiscal)
                        throw;
                }
                if (atual == QLatin1Char('N')) {
                    bool terminado = false;
                    if (InfoECFAsDouble(ineSubTotal) > 0) {
                        // With a subtotal above zero and nothing left to pay, the loop stops
                        // without closing the coupon. The caller that needs a free printer checks
                        // for L itself.
                        if (InfoECFAsDouble(ineTotalAPagar) <= 0) {
                            terminado = true;
                        } else {
                            ComandarECF(opeImprimePagamentos);
                            // If a subtotal is still reported after the payments were printed, the
                            // loop ends as well; otherwise the state is read again and the next
                            // round can close the coupon.
                            terminado = InfoECFAsDouble(ineSubTotal) > 0;
                        }
                    } else {
                        ComandarECF(opeFechaCupom);
                    }
                    if (terminado)
                        break;
                }
                // Moves the receipt from V to P and from P to N, where it stays until the printer
                // reads L.
                if (naoFiscal)
                    passo = passo == QLatin1Char('V') ? QLatin1Char('P') : QLatin1Char('N');
                e = EstadoECF();
            }
            finalizado = true;
            if (DesbloquearMouseTecladoNoTermino)
                BloquearMouseTeclado(false);
            break;
        } catch (const EVUVuTEFDECF&) {
            if (DoExibeMsg(opmYesNo, QStringLiteral("Erro na impressão.\r\nDeseja tentar novamente ?")) != kTEFSim) {
                try {
                    // The coupon is cancelled if possible; a printer that refuses must not prevent
                    // the transactions from being undone below.
                    ComandarECF(opeCancelaCupom);
                } catch (...) {
                }
                break;
            }
        }
    }
    // This empties the pending list, which is how ImprimirTransacoesPendentes recognises that the
    // coupon was not finished.
    if (!finalizado)
        CancelarTransacoesPendentes();
}

void TVUVuTEFD::fecharDocumentoAberto(QChar Estado)
{
    // C closes a linked receipt, G and R a management report; in other states nothing is open that
    // this method closes.
    if (Estado == QLatin1Char('C'))
        ComandarECF(opeFechaVinculado);
    else if (Estado == QLatin1Char('G') || Estado == QLatin1Char('R'))
        ComandarECF(opeFechaGerencial);
}

void TVUVuTEFD::removerMensagens(bool Operador, bool Cliente)
{
    if (Operador)
        DoExibeMsg(opmRemoverMsgOperador, {});
    if (Cliente)
        DoExibeMsg(opmRemoverMsgCliente, {});
}

void TVUVuTEFD::imprimirResposta(TVUVuTEFDResp& R, bool Gerencial, bool Ultima, QString& Autenticacao)
{
    SetGPAtual(R.TipoGP);
    QElapsedTimer inicio;
    // Started before the messages are shown, so the time spent printing counts towards their
    // minimum display time.
    inicio.start();
    const TVUVuTEFDClass* d = TEF();
    // No first copy means nothing to print, a first copy alone means one, and both mean the number
    // set on the driver, or the general number without a driver.
    const int vias = R.ImagemComprovante1aVia.isEmpty() ? 0
                     : !R.ImagemComprovante2aVia.isEmpty() ? (d ? d->NumVias() : int(NumVias))
                                                           : 1;
    bool operador = false, cliente = false;
    // With nothing to print, both texts are joined into one message that the operator has to
    // acknowledge.
    if (vias == 0) {
        QString texto = R.TextoEspecialOperador;
        if (!texto.isEmpty() && !R.TextoEspecialCliente.isEmpty())
            texto += QStringLiteral("\r\n\r\n");
        texto += R.TextoEspecialCliente;
        if (!texto.isEmpty())
            DoExibeMsg(opmOK, texto);
    } else {
        // While copies are printed the texts stay on the screen; the two flags remember which of
        // them must be removed later.
        if (!R.TextoEspecialOperador.isEmpty()) {
            DoExibeMsg(opmExibirMsgOperador, R.TextoEspecialOperador);
            operador = true;
        }
        if (!R.TextoEspecialCliente.isEmpty()) {
            DoExibeMsg(opmExibirMsgCliente, R.TextoEspecialCliente);
            cliente = true;
        }
    }
    try {
        for (int via = 1; via <= vias; ++via) {
            // From the second copy on the same second image is used, so three copies print the
            // first image once and the second twice.
            ECFImprimeVia(Gerencial ? trGerencial : trVinculado, via,
                          via == 1 ? R.ImagemComprovante1aVia : R.ImagemComprovante2aVia);
            if (!(Ultima && via == vias)) {
                ComandarECF(opePulaLinhas);
                DoExibeMsg(opmDestaqueVia, QStringLiteral("Destaque a %1ª Via").arg(via));
            }
        }
    } catch (...) {
        // The messages are taken down before the error leaves, so they do not stay behind the
        // retry question.
        removerMensagens(operador, cliente);
        throw;
    }
    if (operador || cliente) {
        // Waits only for the remainder: with a minimum of 5 seconds and 3 spent printing, about 2
        // more.
        while (inicio.elapsed() < qint64(EsperaMinimaMensagemFinal) * 1000)
            Dormir();
        removerMensagens(operador, cliente);
    }
    if (ExibirMsgAutenticacao && !R.Autenticacao.isEmpty())
        Autenticacao += QStringLiteral("Favor anotar no verso do Cheque:\r\n") + R.Autenticacao;
    // The text gathers in the caller's variable. For the last answer it is left there, and the
    // caller shows it once keyboard and mouse are released.
    if (!Ultima && !Autenticacao.isEmpty()) {
        DoExibeMsg(opmOK, Autenticacao);
        Autenticacao.clear();
    }
}

void TVUVuTEFD::ImprimirTransacoesPendentes()
{
    if (m_pendentes.Count() == 0)
        return;
    GravaLog(QStringLiteral("ImprimirTransacoesPendentes"));
    const QChar e = EstadoECF();
    // An open linked receipt or report is closed first. The test below still uses the state read
    // before, since an open sale is not affected by this call.
    fecharDocumentoAberto(e);
    if (e == QLatin1Char('N') || e == QLatin1Char('P') || e == QLatin1Char('V'))
        FinalizarCupom(false);
    if (m_pendentes.Count() == 0)
        return;  // the coupon could not be finished: its transactions were undone
    if (EstadoECF() != QLatin1Char('L'))
        throw EVUVuTEFDECF(QStringLiteral("ECF não está LIVRE"));
    // The answers are confirmed but kept, because the printing below still needs them.
    if (ConfirmarAntesDosComprovantes)
        ConfirmarTransacoesPendentes(false);

    // Must come after FinalizarCupom, which may have numbered the payment orders that these groups
    // are built on.
    const TVUVuTEFDArrayGrupoRespostasPendentes grupos = AgruparRespostasPendentes();
    BloquearMouseTeclado(true);
    QString autenticacao;
    // The first attempt prints linked receipts; after an error this turns true and each later
    // attempt prints all answers again in one management report.
    bool gerencial = false;
    bool impresso = false;
    for (;;) {
        try {
            if (gerencial) {
                // The failed attempt may have left a document open, which would keep the report
                // from being opened.
                fecharDocumentoAberto(EstadoECF());
                if (EstadoECF() != QLatin1Char('L'))
                    throw EVUVuTEFDECF(QStringLiteral("ECF não está LIVRE"));
                bool aberto = false;
                for (int i = 0; i < m_pendentes.Count(); ++i) {
                    TVUVuTEFDResp& r = *m_pendentes[i];
                    // The report is opened at the first answer that has something to print;
                    // answers with only messages need no document.
                    if (!aberto && !r.ImagemComprovante1aVia.isEmpty()) {
                        ComandarECF(opeAbreGerencial);
                        aberto = true;
                    }
                    imprimirResposta(r, true, i == m_pendentes.Count() - 1, autenticacao);
                }
                if (aberto)
                    ComandarECF(opeFechaGerencial);
            } else {
                // The last answer printed gets no tear-off after its last copy.
                TVUVuTEFDResp* ultima = nullptr;
                // Follows the groups in printing order, so the last match is the answer printed
                // last, which need not be the last in the list.
                for (const auto& g : grupos)
                    for (int i = 0; i < m_pendentes.Count(); ++i)
                        if (m_pendentes[i]->OrdemPagamento == g.OrdemPagamento)
                            ultima = m_pendentes[i];
                bool modoGerencial = false;
                for (const auto& g : grupos) {
                    // The groups are sorted by order, so once one above 998 is reached those after
                    // it belong in the report as well.
                    if (g.OrdemPagamento > 998)
                        modoGerencial = true;
                    bool abriu = false;
                    for (int i = 0; i < m_pendentes.Count(); ++i) {
                        TVUVuTEFDResp& r = *m_pendentes[i];
                        if (r.OrdemPagamento != g.OrdemPagamento)
                            continue;
                        // One document serves the whole group, opened with the group's total
                        // rather than the value of the single answer.
                        if (!abriu && !r.ImagemComprovante1aVia.isEmpty()) {
                            if (modoGerencial)
                                ComandarECF(opeAbreGerencial);
                            else
                                ECFAbreVinculado(r.DocumentoVinculado, g.IndiceFPG_ECF, g.Total);
                            abriu = true;
                        }
                        imprimirResposta(r, modoGerencial, &r == ultima, autenticacao);
                    }
                    if (abriu)
                        ComandarECF(modoGerencial ? opeFechaGerencial : opeFechaVinculado);
                }
            }
            impresso = true;
            break;
        } catch (const EVUVuTEFDECF&) {
            if (DoExibeMsg(opmYesNo, QStringLiteral("Erro na impressão.\r\nDeseja tentar novamente ?")) != kTEFSim)
                break;
            // Reached when the operator agrees to another try; refusing leaves impresso false and
            // decides the outcome below.
            gerencial = true;
        }
    }
    // Already confirmed transactions only have their files deleted, even when printing was given
    // up. Otherwise printed copies lead to confirmation, and unprinted ones to cancelling coupon
    // and transactions.
    if (ConfirmarAntesDosComprovantes) {
        ApagarRespostasPendentes();
    } else if (impresso) {
        ConfirmarTransacoesPendentes(true);
    } else {
        try {
            ComandarECF(opeCancelaCupom);
        } catch (...) {
        }
        CancelarTransacoesPendentes();
    }
    BloquearMouseTeclado(false);
    if (!autenticacao.isEmpty())
        DoExibeMsg(opmOK, autenticacao);
    // Covers the ways out on which the list was not emptied yet; on an empty list it changes
    // nothing.
    m_pendentes.Clear();
}

// ---- services for the drivers ------------------------------------------------------------------------------------

void TVUVuTEFD::Dormir(int Milissegundos)
{
    // A negative time stands for the general EsperaSleep.
    const int ms = Milissegundos < 0 ? int(EsperaSleep) : Milissegundos;
    // Without an application object no event loop can be used, so the thread simply sleeps.
    if (!QCoreApplication::instance()) {
        QThread::msleep(ulong(ms));
        return;
    }
    // The local loop keeps events running during the wait, so the screen stays alive; other code
    // of the program may therefore run before this returns.
    QEventLoop espera;
    QTimer::singleShot(ms, &espera, &QEventLoop::quit);
    espera.exec();
}

void TVUVuTEFD::GravaLogDriver(TVUVuTEFDTipo GP, const QString& Arquivo, const QString& Linha)
{
    bool tratado = false;
    if (OnGravarLog)
        OnGravarLog(GP, Linha, tratado);
    // A handler that sets tratado takes the line over and the file is left alone. An empty file
    // name turns off the file only, not the handler.
    if (tratado || Arquivo.isEmpty())
        return;
    // Card numbers never reach the file whole; the file is its owner's only; a failure to write is ignored.
    appendOwnerOnly(Arquivo, (QStringLiteral("-- ") + QDateTime::currentDateTime().toString(QStringLiteral("dd/MM hh:mm:ss:zzz"))
                              + QStringLiteral(" - ") + MascararCartoesTexto(Linha) + QStringLiteral("\r\n"))
                                 .toUtf8());
}

void TVUVuTEFD::GravaLog(const QString& Linha)
{
    // The line goes through the selected driver, so it is logged under the driver at work.
    if (m_atual)
        m_atual->GravaLog(Linha);
    else
        GravaLogDriver(m_gpAtual, m_arqLog, Linha);
}

void TVUVuTEFD::BloquearMouseTeclado(bool Bloqueia)
{
    // Kept even without a handler, because DoExibeMsg reads it to know whether to release the
    // input for a question.
    m_bloqueio = Bloqueia;
    GravaLog(QStringLiteral("BloquearMouseTeclado: ") + (Bloqueia ? QStringLiteral("SIM") : QStringLiteral("NAO")));
    bool tratado = false;
    if (OnBloqueiaMouseTeclado)
        OnBloqueiaMouseTeclado(Bloqueia, tratado);
    // Keys typed while the input was blocked are dropped on release, so they cannot answer the
    // next question.
    if (!Bloqueia)
        LimparTeclado();
    // Without a handler that took it, the screen that drives the component blocks itself (its handler); the
    // program never blocks the desktop's input.
}

void TVUVuTEFD::LimparTeclado()
{
    bool tratado = false;
    if (OnLimpaTeclado)
        OnLimpaTeclado(tratado);
    if (!tratado && QCoreApplication::instance()) {
        // The null receiver stands for all objects; only key events still waiting in the
        // application's queue are removed.
        QCoreApplication::removePostedEvents(nullptr, QEvent::KeyPress);
        QCoreApplication::removePostedEvents(nullptr, QEvent::KeyRelease);
    }
}

void TVUVuTEFD::RestaurarFocoAplicacao()
{
    // Bringing the program to the front is the screen's (the handler's): the component holds no window.
    bool tratado = false;
    if (OnRestauraFocoAplicacao)
        OnRestauraFocoAplicacao(tratado);
}

void TVUVuTEFD::AguardarTempoMinimoDeExibicao(const QElapsedTimer& Exibida)
{
    // Counts whole seconds: with a minimum of 5 the wait goes on at 4999 ms and ends at 5000 ms. A
    // timer that was never started ends it at once.
    while (Exibida.isValid() && Exibida.elapsed() / 1000 < EsperaMinimaMensagemFinal) {
        const double segundos = Exibida.elapsed() / 1000.0;
        GravaLog(QStringLiteral(" AguardarTempoMinimoDeExibicao: ") + FormatFloat(QStringLiteral("###.##"), segundos)
                 + QStringLiteral(" segundos"));
        bool interromper = false;
        if (OnAguardaResp)
            OnAguardaResp(QStringLiteral("TempoMinimoMensagemFinal"), int(segundos), interromper);
        Dormir();
    }
}

int TVUVuTEFD::DoExibeMsg(TVUVuTEFDOperacaoMensagem Operacao, const QString& Mensagem, bool IniciarTempo)
{
    GravaLog(QStringLiteral("DoExibeMsg: Oper: ") + NomeOperacaoMensagem(Operacao) + QStringLiteral(" Mensagem: ")
             + Mensagem);
    // Messages to the client have their own timer, so showing one does not wait for a message
    // timed for the operator.
    QElapsedTimer& tempo = Operacao == opmExibirMsgCliente ? m_msgFinalCliente : m_msgFinalOperador;
    // An earlier message under a minimum time keeps the screen until that time is over, before the
    // new one replaces it.
    if (tempo.isValid())
        AguardarTempoMinimoDeExibicao(tempo);
    if (Operacao == opmOK || Operacao == opmYesNo || Operacao == opmDestaqueVia)
        RestaurarFocoAplicacao();
    // Remembered before the release below changes m_bloqueio. Without the release the operator
    // could not answer; the block is restored afterwards.
    const bool bloqueado = m_bloqueio && (Operacao == opmOK || Operacao == opmYesNo);
    if (bloqueado)
        BloquearMouseTeclado(false);
    int resultado = 0;
    if (OnExibeMsg)
        OnExibeMsg(Operacao, Mensagem, resultado);
    if (bloqueado)
        BloquearMouseTeclado(true);
    // Only a message shown with IniciarTempo holds back its successor; any other clears the timer,
    // so the next one appears immediately.
    if (IniciarTempo)
        tempo.start();
    else
        tempo.invalidate();
    return resultado;
}

void TVUVuTEFD::DoExibeQRCode(const QString& Dados)
{
    if (OnExibeQRCode)
        OnExibeQRCode(Dados);
    else
        DoExibeMsg(opmExibirMsgCliente, QStringLiteral("QRCODE=") + Dados);
}

int TVUVuTEFD::ComandarECF(TVUVuTEFDOperacaoECF Operacao)
{
    GravaLog(QStringLiteral("ComandarECF: Oper: ") + NomeOperacaoECF(Operacao));
    int retorno = -1;
    if (OnComandaECF)
        OnComandaECF(Operacao, Resp(), retorno);
    // Only a positive result returns. Zero and the untouched -1 are logged and raised with
    // different texts, which separate a failed operation from an unhandled one.
    if (retorno > 0)
        return retorno;
    const QString erro = retorno < 0
                             ? QStringLiteral("Operação [%1] não tratada em \"OnComandaECF\"").arg(NomeOperacaoECF(Operacao))
                             : QStringLiteral("Erro ao executar Operação: [%1]").arg(NomeOperacaoECF(Operacao));
    GravaLog(erro);
    throw EVUVuTEFDECF(erro);
}

void TVUVuTEFD::ECFSubtotaliza(double DescAcre)
{
    GravaLog(QStringLiteral("ECFSubtotaliza: DescAcres: ") + valor(DescAcre));
    // Without the specific handler the general command is used, and the value DescAcre reaches the
    // printer side through no argument.
    if (!OnComandaECFSubtotaliza) {
        ComandarECF(opeSubTotalizaCupom);
        return;
    }
    int retorno = -1;
    OnComandaECFSubtotaliza(DescAcre, retorno);
    verificarRetorno(retorno, QStringLiteral("\"OnComandaECFSubtotaliza\" não tratada"),
                     QStringLiteral("Erro ao executar \"OnComandaECFSubtotaliza\""));
    // With the specific handler, the payments are commanded right after the subtotal succeeded.
    ComandarECF(opeImprimePagamentos);
}

void TVUVuTEFD::ECFPagamento(const QString& Indice, double Valor)
{
    GravaLog(QStringLiteral("ECFPagamento: Indice: ") + Indice + QStringLiteral(" Valor: ") + valor(Valor));
    // Without a handler the value stays at -1 and the call raises, so a payment is never taken as
    // registered by default.
    int retorno = -1;
    if (OnComandaECFPagamento)
        OnComandaECFPagamento(Indice, Valor, retorno);
    verificarRetorno(retorno, QStringLiteral("\"OnComandaECFPagamento\" não tratada"),
                     QStringLiteral("Erro ao executar \"OnComandaECFPagamento\""));
}

void TVUVuTEFD::ECFAbreVinculado(const QString& COO, const QString& Indice, double Valor)
{
    GravaLog(QStringLiteral("ECFAbreVinculado: COO: ") + COO + QStringLiteral(" Indice: ") + Indice
             + QStringLiteral(" Valor: ") + valor(Valor));
    int retorno = -1;
    if (OnComandaECFAbreVinculado)
        OnComandaECFAbreVinculado(COO, Indice, Valor, retorno);
    verificarRetorno(retorno, QStringLiteral("\"OnComandaECFAbreVinculado\" não tratado"),
                     QStringLiteral("Erro ao executar \"OnComandaECFAbreVinculado\""));
}

int TVUVuTEFD::ECFImprimeVia(TVUVuTEFDTipoRelatorio TipoRelatorio, int Via, const QStringList& ImagemComprovante)
{
    GravaLog(QStringLiteral("ECFImprimeVia: ") + NomeTipoRelatorio(TipoRelatorio) + QStringLiteral(" Via: ")
             + QString::number(Via));
    int retorno = -1;
    if (OnComandaECFImprimeVia)
        OnComandaECFImprimeVia(TipoRelatorio, Via, ImagemComprovante, retorno);
    verificarRetorno(retorno, QStringLiteral("\"OnComandaECFImprimeVia\" não tratado"),
                     QStringLiteral("Erro ao executar \"OnComandaECFImprimeVia\""));
    return retorno;
}

QString TVUVuTEFD::InfoECF(TVUVuTEFDInfoECF Operacao)
{
    GravaLog(QStringLiteral("InfoECF: ") + NomeInfoECF(Operacao));
    QString retorno;
    // An empty reply counts as no reply, so callers receive a text that has at least one
    // character.
    while (retorno.isEmpty()) {
        try {
            if (OnInfoECF)
                OnInfoECF(Operacao, retorno);
            if (retorno.isEmpty())
                throw EVUVuTEFDECF(QStringLiteral("\"OnInfoECF\" não tratado"));
        } catch (const std::exception& e) {
            const QString mensagem = QString::fromUtf8(e.what());
            GravaLog(QStringLiteral("InfoECF   Erro: ") + mensagem);
            // Yes asks the printer again, with no limit on the attempts; no raises the printer
            // error that FinalizarCupom and ImprimirTransacoesPendentes turn into their own
            // question.
            if (DoExibeMsg(opmYesNo, QStringLiteral("Impressora não responde.\r\nDeseja continuar ?")) != kTEFSim)
                throw EVUVuTEFDECF(mensagem);
            // A handler may have filled the text before it failed; clearing it keeps the loop from
            // ending with that reply.
            retorno.clear();
        }
    }
    GravaLog(QStringLiteral("    Ret: ") + retorno);
    return retorno;
}

double TVUVuTEFD::InfoECFAsDouble(TVUVuTEFDInfoECF Operacao, double Padrao)
{
    QString t = InfoECF(Operacao).trimmed();
    // Either mark may be the decimal one: only the last one counts.
    const int marca = int(std::max(t.lastIndexOf(QLatin1Char(',')), t.lastIndexOf(QLatin1Char('.'))));
    if (marca >= 0) {
        // Earlier marks are thousands separators and are dropped: 1.234,56 and 1,234.56 both
        // become 1234.56.
        QString inteiro = t.left(marca);
        inteiro.remove(QLatin1Char(',')).remove(QLatin1Char('.'));
        t = inteiro + QLatin1Char('.') + t.mid(marca + 1);
    }
    bool ok = false;
    const double v = t.toDouble(&ok);
    // Text that is no number yields Padrao, and the result is rounded to cents in either case.
    const double resultado = ArredondarCentavos(ok ? v : Padrao);
    // A result equal to this figure is treated as a failed conversion. A caller that passes
    // another Padrao gets that value back instead of an exception.
    if (resultado == -98787158)
        throw EVUVuTEFDErro(QStringLiteral("Erro na conversão do Valor Retornado de: OnInfoECF( ") + NomeInfoECF(Operacao)
                            + QLatin1Char(')'));
    return resultado;
}

QChar TVUVuTEFD::EstadoECF()
{
    const QString r = InfoECF(ineEstadoECF);
    // Only the first letter counts, in either case, so Livre and l both read as L.
    const QChar e = r.isEmpty() ? QChar(u' ') : r[0].toUpper();
    // An unknown letter is refused here, so the step logic deals with these eight states alone.
    if (!QStringLiteral("LVPCRGNO").contains(e))
        throw EVUVuTEFDECF(QStringLiteral(
            "Retorno de \"OnInfoEcf( ineEstadoECF, Retorno )\" deve ser:\r\n\"L\" = Livre\r\n\"V\" = Venda de "
            "Itens\r\n\"P\" - Pagamento (ou SubTotal efetuado)\r\n\"C\" ou \"R\" - CDC ou Cupom Vinculado\r\n\"G\" ou "
            "\"R\" - Relatório Gerencial\r\n\"N\" - Recebimento Não Fiscal\r\n\"O\" - Outro"));
    return e;
}

void TVUVuTEFD::SetEstadoReq(TVUVuTEFDReqEstado Estado)
{
    if (Estado == m_estadoReq)
        return;
    // Stored before the handler runs, so a handler that sets the same state again returns at once
    // instead of being called endlessly.
    m_estadoReq = Estado;
    if (OnMudaEstadoReq)
        OnMudaEstadoReq(Estado);
}

void TVUVuTEFD::SetEstadoResp(TVUVuTEFDRespEstado Estado)
{
    // As with the request state, the event marks a change and does not fire when the state is
    // merely set again.
    if (Estado == m_estadoResp)
        return;
    m_estadoResp = Estado;
    if (OnMudaEstadoResp)
        OnMudaEstadoResp(Estado);
}

} // namespace tavoren
