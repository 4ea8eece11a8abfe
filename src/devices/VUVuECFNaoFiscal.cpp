// The non-fiscal documents, reports, readings and files of the fiscal printer component.

#include "VUVuECF.h"

#include "devices/devicelayer/VUVuUtil.h"
#include "framework/data/FormatoNumero.h"

#include <QFile>
#include <QTextStream>

namespace tavoren {

namespace {

const QString kCRLF = QStringLiteral("\r\n");

// Boolean as it appears in the command texts: -1 for true, 0 for false.
QString booleano(bool v) { return v ? QStringLiteral("-1") : QStringLiteral("0"); }
QString valor(double v) { return FormatFloat(QStringLiteral("#,###,##0.00"), v, u',', u'.'); }

// Turns both CRLF and the "|" mark into a single line feed: "a|b\r\nc" becomes "a\nb\nc". CRLF
// goes first so that no carriage return is left beside its line feed.
QString quebras(QString t)
{
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('|'), QLatin1Char('\n'));
    return t;
}

// Strips trailing white space only, line breaks included; indentation at the start is kept.
QString direitaSemEspacos(QString t)
{
    while (!t.isEmpty() && t.back().isSpace())
        t.chop(1);
    return t;
}

QString dataTexto(const QDateTime& d) { return d.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")); }

// The blocks of a wrapped text: each ends at the `n`-th line feed (included), the last with what is left.
QStringList blocos(const QString& texto, int n)
{
    QStringList out;
    QString bloco;
    int linhas = 0;
    for (QChar c : texto) {
        bloco += c;
        // The counter moves only on a line feed, because && skips the increment for other
        // characters. With n = 2, "a\nb\nc" gives "a\nb\n" and "c".
        if (c == QLatin1Char('\n') && ++linhas == n) {
            out << bloco;
            bloco.clear();
            linhas = 0;
        }
    }
    // A text that ends exactly on a block's last line feed leaves nothing here, so no empty block
    // is added.
    if (!bloco.isEmpty())
        out << bloco;
    return out;
}

} // namespace

// Describes the opening as a TOperacao (preparation steps, driver call, error handler, completion
// steps) and hands it to Executar; most of the document commands below follow the same pattern.
// The lambdas capture parameters and locals by reference, so the operation must not be kept beyond
// this call.
void TVUVuECF::AbreNaoFiscal(const QString& CPF_CNPJ, const QString& Nome, const QString& Endereco)
{
    TOperacao op;
    op.Comando = QStringLiteral("AbreNaoFiscal( ") + CPF_CNPJ + QLatin1Char(',') + Nome + QLatin1Char(',') + Endereco
                 + QStringLiteral(" )");
    // The order of the list matters: the RFD parameters and the AAC are checked before the
    // application's event, so the handler comes after both checks.
    op.Preparar = {[&] {
                       if (RFDAtivo())
                           m_rfd->VerificaParametros();
                   },
                   [&] { VerificaAAC(); },
                   [&] {
                       if (OnAntesAbreNaoFiscal)
                           OnAntesAbreNaoFiscal(CPF_CNPJ, Nome, Endereco);
                   }};
    op.Driver = [&] { m_ecf->AbreNaoFiscal(CPF_CNPJ, Nome, Endereco); };
    op.Erro = OnErrorAbreNaoFiscal;
    // The tape copy and the RFD record come before the application's event, so its handler finds
    // both already made.
    op.Concluir = {[&] { BobinaDocumento(QStringLiteral("abrenaofiscal"), QStringLiteral("CUPOM NAO FISCAL"), CPF_CNPJ); },
                   [&] { RFDDocumento(QStringLiteral("CN")); },
                   [&] {
                       if (OnDepoisAbreNaoFiscal)
                           OnDepoisAbreNaoFiscal(CPF_CNPJ, Nome, Endereco);
                   }};
    Executar(op);
}

// Calls the driver directly instead of through Executar, so there are no before, after or error
// events, and an exception goes straight to the caller.
void TVUVuECF::RegistraItemNaoFiscal(const QString& CodCNF, double Valor, const QString& Obs)
{
    const QString indice = CodCNF.trimmed();
    const double v = ArredondaMeio(Valor, 2);
    const QString obs = direitaSemEspacos(Obs);
    NomearComando(QStringLiteral("RegistraItemNaoFiscal( ") + indice + QStringLiteral(" , ") + FloatToStr(v)
                  + QStringLiteral(" , ") + obs + QStringLiteral(" )"));
    // The index is looked up before anything is sent, so an unknown receipt raises an error
    // without reaching the driver. The entry found also supplies the description for the tape.
    TVUVuECFComprovanteNaoFiscal* cnf = AchaCNFIndice(indice);
    if (!cnf)
        throw EVUVuECFErro(QStringLiteral("Comprovante não fiscal: %1 inválido").arg(indice));
    m_ecf->RegistraItemNaoFiscal(indice, v, obs);
    // Runs only after the driver accepted the item; if the driver throws, neither this update nor
    // the tape's item count changes.
    AtualizaGTAAC();
    if (BobinaEmUso()) {
        ++m_bobina.itens;
        // The item number is padded to three digits, 7 becoming "007"; from 1000 on it simply
        // grows wider.
        QString linhas = QStringLiteral("<table width=100%><tr><td align=left>")
                         + QString::number(m_bobina.itens).rightJustified(3, u'0')
                         + QStringLiteral("</td><td align=left>") + cnf->Descricao + QStringLiteral("</td><td align=right>")
                         + valor(v) + QStringLiteral("</td></tr></table>");
        // An observation made only of spaces adds no line to the tape.
        if (!obs.trimmed().isEmpty())
            linhas += kCRLF + obs;
        BobinaAdicionaLinhas(linhas);
    }
}

// Applies a discount (negative) or surcharge (positive) rounded to two decimals, and keeps the
// footer message for FechaNaoFiscal.
void TVUVuECF::SubtotalizaNaoFiscal(double DescontoAcrescimo, const QString& MensagemRodape)
{
    const double da = ArredondaMeio(DescontoAcrescimo, 2);
    // Stored before the operation runs, so the message stays in the member even if the subtotal
    // fails. The driver gets this normalized text, while the events get the caller's original.
    m_mensagemRodape = quebras(MensagemRodape);
    TOperacao op;
    op.Comando = QStringLiteral("SubtotalizaNaoFiscal( ") + FloatToStr(da) + QStringLiteral(" , ") + m_mensagemRodape
                 + QStringLiteral(" )");
    op.Preparar = {[&] {
        if (OnAntesSubtotalizaNaoFiscal)
            OnAntesSubtotalizaNaoFiscal(da, MensagemRodape);
    }};
    op.Driver = [&] { m_ecf->SubtotalizaNaoFiscal(da, m_mensagemRodape); };
    op.Erro = OnErrorSubtotalizaNaoFiscal;
    op.Concluir = {[&] {
                       // Only a surcharge brings the update; with zero or a discount the step does
                       // nothing.
                       if (da > 0)
                           AtualizaGTAAC();
                   },
                   [&] {
                       if (BobinaEmUso())
                           BobinaSubtotal(da);
                   },
                   [&] {
                       if (OnDepoisSubtotalizaNaoFiscal)
                           OnDepoisSubtotalizaNaoFiscal(da, MensagemRodape);
                   }};
    Executar(op);
}

// Registers a payment in the open non-fiscal document. The code is trimmed and the value rounded
// once at the top, so driver, tape, RFD and events all work with the same figures.
void TVUVuECF::EfetuaPagamentoNaoFiscal(const QString& CodFormaPagto, double Valor, const QString& Observacao,
                                        bool ImprimeVinculado)
{
    const QString codigo = CodFormaPagto.trimmed();
    QString obs = direitaSemEspacos(Observacao);
    // The observation has to stay on one line, so inner breaks are removed and not replaced by a
    // space: "a\r\nb" becomes "ab".
    obs.remove(QLatin1Char('\r'));
    obs.remove(QLatin1Char('\n'));
    const double v = ArredondaMeio(Valor, 2);
    // Filled by the first preparation step and read by the completion steps, hence declared
    // outside the lambdas. Validation must stay first, because the tape and RFD steps dereference
    // this pointer.
    TVUVuECFFormaPagamento* forma = nullptr;
    TOperacao op;
    op.Comando = QStringLiteral("EfetuaPagamentoNaoFiscal( ") + codigo + QStringLiteral(" , ") + FloatToStr(v)
                 + QStringLiteral(" , ") + obs + QStringLiteral(", ") + booleano(ImprimeVinculado) + QStringLiteral(" )");
    op.Preparar = {[&] { forma = FormaPagamentoValida(codigo, ImprimeVinculado); },
                   [&] {
                       if (OnAntesEfetuaPagamentoNaoFiscal)
                           OnAntesEfetuaPagamentoNaoFiscal(codigo, v, obs, ImprimeVinculado);
                   }};
    op.Driver = [&] { m_ecf->EfetuaPagamentoNaoFiscal(codigo, v, obs, ImprimeVinculado); };
    op.Erro = OnErrorEfetuaPagamentoNaoFiscal;
    op.Concluir = {[&] {
                       if (BobinaEmUso())
                           BobinaPagamento(forma->Descricao, obs, v);
                   },
                   [&] {
                       if (RFDAtivo())
                           m_rfd->EfetuaPagamento(forma->Descricao, v);
                   },
                   [&] {
                       if (OnDepoisEfetuaPagamentoNaoFiscal)
                           OnDepoisEfetuaPagamentoNaoFiscal(codigo, v, obs, ImprimeVinculado);
                   }};
    Executar(op);
}

// Closes the document with the given observation or, when that is empty, with the footer kept by
// SubtotalizaNaoFiscal.
void TVUVuECF::FechaNaoFiscal(const QString& Observacao, int IndiceBMP)
{
    // msg is a copy, so the completion steps can still use the text after LimparPorCupom has run.
    QString msg = quebras(direitaSemEspacos(Observacao.isEmpty() ? m_mensagemRodape : Observacao));
    TOperacao op;
    op.Comando = QStringLiteral("FechaNaoFiscal( ") + msg + QStringLiteral(" )");
    op.Preparar = {[&] {
        if (OnAntesFechaNaoFiscal)
            OnAntesFechaNaoFiscal(msg, IndiceBMP);
    }};
    // PreparaTexto is applied only to what the driver gets; the command text, the events and the
    // tape use msg without it.
    op.Driver = [&] { m_ecf->FechaNaoFiscal(PreparaTexto(msg), IndiceBMP); };
    op.Erro = OnErrorFechaNaoFiscal;
    op.Concluir = {[&] { LimparPorCupom(); },
                   [&] {
                       if (!BobinaEmUso())
                           return;
                       m_bobina.operacao = QStringLiteral("fechanaofiscal");
                       // Wraps msg in place to the tape's width, so with the tape in use the after
                       // event receives the wrapped text, and otherwise the text as it was sent.
                       msg = AjustaLinhas(msg, m_bobina.colunas, 8);
                       BobinaAdicionaLinhas(msg + kCRLF + m_bobina.rodape);
                   },
                   [&] {
                       if (OnDepoisFechaNaoFiscal)
                           OnDepoisFechaNaoFiscal(msg, IndiceBMP);
                   }};
    Executar(op);
}

// Cancels the non-fiscal document and reflects it on the tape, either inside the document still
// open there or as a new cancellation document.
void TVUVuECF::CancelaNaoFiscal()
{
    TVUVuECFEstado estado = estDesconhecido;
    double subtotal = 0;
    QString numero;
    TOperacao op;
    op.Comando = QStringLiteral("CancelaNaoFiscal");
    op.Preparar = {[&] {
                       // State, subtotal and document number must be read before the cancellation,
                       // as they describe the document about to go. They are read only when the
                       // tape needs them.
                       if (BobinaEmUso()) {
                           estado = Estado();
                           subtotal = Subtotal();
                           // The number is padded to six digits: " 123 " gives "000123". A text
                           // that is not a number counts as 0 and gives "000000".
                           numero = QString::number(NumCupom().trimmed().toInt()).rightJustified(6, u'0');
                       }
                   },
                   [&] {
                       if (OnAntesCancelaNaoFiscal)
                           OnAntesCancelaNaoFiscal(this);
                   }};
    op.Driver = [&] { m_ecf->CancelaNaoFiscal(); };
    op.Erro = OnErrorCancelaNaoFiscal;
    op.Concluir = {[&] {
                       if (!BobinaEmUso())
                           return;
                       m_bobina.operacao = QStringLiteral("CancelaNaoFiscal");
                       // The document was still open before the command, so its own tape text
                       // receives the cancelled titles and the footer.
                       if (estado == estNaoFiscal) {
                           BobinaTitulo(QStringLiteral("* COMPROVANTE NÃO-FISCAL *"));
                           BobinaTitulo(QStringLiteral("***      CANCELADO     ***"));
                           BobinaAdicionaLinhas(m_bobina.rodape);
                       } else {
                           // The document was not open any more, so the tape starts a new one that
                           // names the cancelled document by the number and value saved during
                           // preparation.
                           BobinaNovoDocumento();
                           BobinaTitulo(QStringLiteral("* COMPROVANTE NÃO-FISCAL *"));
                           BobinaTitulo(QStringLiteral("***      CANCELADO     ***"));
                           BobinaAdicionaLinhas(TabelaLinha(QStringLiteral("COO do CNF Cancelado:"),
                                                            QStringLiteral("<b>") + numero + QStringLiteral("</b>"))
                                                + kCRLF + kCRLF
                                                + TabelaLinha(QStringLiteral("Valor da Operacao  R$:"),
                                                              QStringLiteral("<b>") + valor(subtotal) + QStringLiteral("</b>"))
                                                + kCRLF + kCRLF + m_bobina.rodape);
                       }
                   },
                   [&] { RFDDocumento(QStringLiteral("NC")); },
                   [&] {
                       if (OnDepoisCancelaNaoFiscal)
                           OnDepoisCancelaNaoFiscal(this);
                   }};
    Executar(op);
}

// Reverses CCD receipts and returns how many the driver reports. It shares the before, after and
// error events of CancelaNaoFiscal, so a handler for those also fires here.
int TVUVuECF::EstornaCCD(bool Todos)
{
    // Both are set inside the lambdas: n holds the document number before the reversal, and
    // estornados stays 0 if the driver throws.
    int n = 0, estornados = 0;
    TOperacao op;
    op.Comando = QStringLiteral("EstornaCCD( ") + booleano(Todos) + QStringLiteral(" )");
    op.Preparar = {[&] { RecarregaAAC(); },
                   [&] {
                       // Has to be read before the driver call, since the loop below counts back
                       // from the last document issued before the reversal.
                       if (BobinaEmUso())
                           n = NumCupom().trimmed().toInt();
                   },
                   [&] {
                       if (OnAntesCancelaNaoFiscal)
                           OnAntesCancelaNaoFiscal(this);
                   }};
    op.Driver = [&] { estornados = m_ecf->EstornaCCD(Todos); };
    op.Erro = OnErrorCancelaNaoFiscal;
    op.Concluir = {[&] {
                       if (!BobinaEmUso())
                           return;
                       m_bobina.operacao = QStringLiteral("EstornaCCD");
                       // Writes one reversal document per receipt, newest first. With n = 120 and
                       // two reversals the numbers are 000120 and 000119. With none reversed the
                       // loop adds nothing.
                       for (int i = 1; i <= estornados; ++i) {
                           BobinaTitulo(QStringLiteral("*** ESTORNO de CCD  ****"));
                           BobinaAdicionaLinhas(QStringLiteral("       COO: ")
                                                + QString::number(n - i + 1).rightJustified(6, u'0'));
                           BobinaAdicionaLinhas(m_bobina.rodape);
                       }
                   },
                   [&] { RFDDocumento(QStringLiteral("NC")); },
                   [&] {
                       if (OnDepoisCancelaNaoFiscal)
                           OnDepoisCancelaNaoFiscal(this);
                   }};
    Executar(op);
    return estornados;
}

// Opens a management report. LinhaRelatorioGerencial also calls this to reopen a report, in which
// case the checks, events and records here run again.
void TVUVuECF::AbreRelatorioGerencial(int Indice)
{
    TOperacao op;
    op.Comando = QStringLiteral("AbreRelatorioGerencial");
    op.Preparar = {[&] {
                       if (RFDAtivo())
                           m_rfd->VerificaParametros();
                   },
                   [&] { VerificaAAC(); },
                   [&] { m_indiceRelatorioGerencial = Indice; },
                   [&] {
                       if (OnAntesAbreRelatorioGerencial)
                           OnAntesAbreRelatorioGerencial(Indice);
                   }};
    op.Driver = [&] { m_ecf->AbreRelatorioGerencial(Indice); };
    // This event also takes the index, so it needs a wrapper. The wrapper is set only when a
    // handler exists; otherwise op.Erro would look assigned and call an empty handler.
    if (OnErrorAbreRelatorioGerencial)
        op.Erro = [&](bool& tratado) { OnErrorAbreRelatorioGerencial(tratado, Indice); };
    op.Concluir = {[&] { BobinaDocumento(QStringLiteral("abrerelatoriogerencial"), QStringLiteral("RELATORIO GERENCIAL")); },
                   [&] { RFDDocumento(QStringLiteral("RG")); },
                   [&] {
                       if (OnDepoisAbreRelatorioGerencial)
                           OnDepoisAbreRelatorioGerencial(Indice);
                   }};
    Executar(op);
}

// Prints report text, whole or in blocks depending on the printer's line buffer, and recovers from
// a report that the printer closed midway.
void TVUVuECF::LinhaRelatorioGerencial(const QString& Linha, int IndiceBMP)
{
    auto comando = [&](const QString& texto) {
        NomearComando(QStringLiteral("LinhaRelatorioGerencial( \"") + texto + QStringLiteral("\", ")
                      + QString::number(IndiceBMP) + QStringLiteral(" )"));
    };
    // Without a buffer limit the text goes out in one call, with no wrapping here and no reopening
    // on error.
    if (MaxLinhasBuffer() <= 0) {
        comando(Linha);
        m_ecf->LinhaRelatorioGerencial(PreparaTexto(Linha), IndiceBMP);
    } else {
        // Wrapping comes before the split, so the blocks count printed lines. With a limit of 10,
        // a text wrapped to 25 lines ending in a line feed goes out as 10, 10 and 5.
        const QString texto = AjustaLinhas(PreparaTexto(Linha), Colunas());
        for (const QString& bloco : blocos(texto, MaxLinhasBuffer())) {
            comando(bloco);
            try {
                m_ecf->LinhaRelatorioGerencial(bloco, IndiceBMP);
            } catch (const EVUVuECFEstadoIncerto&) {
                // The block may be printed: never again blind.
                throw;
            } catch (const std::exception& e) {
                // A printer that closed the report by itself gets it reopened and the block once more.
                const QString mensagem = QString::fromStdString(e.what());
                const int timeOut = TimeOut();
                // The state query gets a timeout of at least 5; a larger configured value is kept.
                // Each way out of this handler puts the old value back, and a new exit must do the
                // same.
                SetTimeOut(std::max(timeOut, 5));
                TVUVuECFEstado estado = estDesconhecido;
                try {
                    estado = Estado();
                } catch (...) {
                    // When even the state cannot be read, the caller gets the message of the first
                    // failure, not that of the query.
                    SetTimeOut(timeOut);
                    throw EVUVuECFErro(mensagem);
                }
                // Only a free printer shows that the report was closed. In any other state the
                // block is not repeated and the first error is raised again as EVUVuECFErro with
                // its message.
                if (estado != estLivre) {
                    SetTimeOut(timeOut);
                    throw EVUVuECFErro(mensagem);
                }
                try {
                    AbreRelatorioGerencial(m_indiceRelatorioGerencial);
                    // Named again because reopening the report set its own command text.
                    comando(bloco);
                    m_ecf->LinhaRelatorioGerencial(bloco, IndiceBMP);
                } catch (...) {
                    // There is a single retry: a failure while reopening or resending goes to the
                    // caller unchanged, and the remaining blocks are not sent.
                    SetTimeOut(timeOut);
                    throw;
                }
                SetTimeOut(timeOut);
            }
        }
    }
    if (BobinaEmUso()) {
        m_bobina.operacao = QStringLiteral("linharelatoriogerencial");
        // The tape receives the original text once, after all blocks went through, wrapped to its
        // own width, which need not be the printer's.
        BobinaAdicionaLinhas(AjustaLinhas(Linha, m_bobina.colunas));
    }
}

// Opens a linked receipt without naming a non-fiscal receipt code; the overload below takes one.
void TVUVuECF::AbreCupomVinculado(const QString& COO, const QString& CodFormaPagto, double Valor)
{
    const double v = ArredondaMeio(Valor, 2);
    const QString codigo = CodFormaPagto.trimmed();
    TOperacao op;
    op.Comando = QStringLiteral("AbreCupomVinculado( ") + COO + QStringLiteral(" , ") + codigo + QStringLiteral(" , ")
                 + FloatToStr(v) + QStringLiteral(" )");
    op.Preparar = {[&] { VerificaAAC(); },
                   [&] {
                       if (OnAntesAbreCupomVinculado)
                           OnAntesAbreCupomVinculado(this);
                   }};
    op.Driver = [&] { m_ecf->AbreCupomVinculado(COO, codigo, QString(), v); };
    op.Erro = OnErrorAbreCupomVinculado;
    op.Concluir = {[&] { BobinaDocumento(QStringLiteral("abrecupomvinculado"), QStringLiteral("CUPOM VINCULADO")); },
                   [&] { RFDDocumento(QStringLiteral("CC")); },
                   [&] {
                       if (OnDepoisAbreCupomVinculado)
                           OnDepoisAbreCupomVinculado(this);
                   }};
    Executar(op);
}

// Goes straight to the driver, so the events used by the overload above do not fire here. The tape
// and RFD records are made only if the driver returns normally.
void TVUVuECF::AbreCupomVinculado(const QString& COO, const QString& CodFormaPagto,
                                  const QString& CodComprovanteNaoFiscal, double Valor)
{
    const double v = ArredondaMeio(Valor, 2);
    const QString codigo = CodFormaPagto.trimmed(), cnf = CodComprovanteNaoFiscal.trimmed();
    NomearComando(QStringLiteral("AbreCupomVinculado( ") + COO + QStringLiteral(" , ") + codigo + QStringLiteral(" , ")
                  + cnf + QStringLiteral(" , ") + FloatToStr(v) + QStringLiteral(" )"));
    m_ecf->AbreCupomVinculado(COO, codigo, cnf, v);
    BobinaDocumento(QStringLiteral("abrecupomvinculado"), QStringLiteral("CUPOM VINCULADO"));
    RFDDocumento(QStringLiteral("CC"));
}

// Prints text in the linked receipt, batching lines by the printer's buffer as the report does,
// but without reopening or resending: a driver error ends the call.
void TVUVuECF::LinhaCupomVinculado(const QString& Linha)
{
    auto enviar = [&](const QString& texto) {
        NomearComando(QStringLiteral("LinhaCupomVinculado( ") + texto + QStringLiteral(" )"));
        m_ecf->LinhaCupomVinculado(texto);
    };
    if (MaxLinhasBuffer() <= 0) {
        NomearComando(QStringLiteral("LinhaCupomVinculado( ") + Linha + QStringLiteral(" )"));
        m_ecf->LinhaCupomVinculado(PreparaTexto(Linha));
    } else {
        QStringList linhas = AjustaLinhas(PreparaTexto(Linha), Colunas()).split(QLatin1Char('\n'));
        // A text ending in a line feed splits into one empty element too many, which would print
        // as an extra blank line.
        if (!linhas.isEmpty() && linhas.last().isEmpty())
            linhas.removeLast();
        QString juntas;
        for (int i = 0; i < linhas.size(); ++i) {
            // The split removed the line feeds, so each line gets its CRLF back before it joins
            // the batch. No batch holds more than MaxLinhasBuffer lines.
            juntas += linhas[i] + kCRLF;
            if (i % MaxLinhasBuffer() == 0) {
                enviar(juntas);
                juntas.clear();
            }
        }
        // Sends the lines left over when the text does not end on a batch boundary.
        if (!juntas.isEmpty())
            enviar(juntas);
    }
    if (BobinaEmUso()) {
        m_bobina.operacao = QStringLiteral("linhacupomvinculado");
        BobinaAdicionaLinhas(AjustaLinhas(Linha, m_bobina.colunas));
    }
}

// Closes the open report or linked receipt. The state from before the call is compared with the
// one after it to decide whether the tape gets a footer.
void TVUVuECF::FechaRelatorio()
{
    TVUVuECFEstado antes = estDesconhecido;
    TOperacao op;
    op.Comando = QStringLiteral("FechaRelatorio");
    op.Preparar = {[&] {
                       if (BobinaEmUso())
                           antes = Estado();
                   },
                   [&] {
                       if (OnAntesFechaRelatorio)
                           OnAntesFechaRelatorio(this);
                   }};
    op.Driver = [&] { m_ecf->FechaRelatorio(); };
    op.Erro = OnErrorFechaRelatorio;
    op.Concluir = {[&] {
                       // An unchanged state means that nothing was closed, so no footer is added.
                       // The state is queried again only when the tape is in use.
                       if (BobinaEmUso() && Estado() != antes) {
                           m_bobina.operacao = QStringLiteral("fecharelatorio");
                           BobinaAdicionaLinhas(m_bobina.rodape);
                       }
                   },
                   [&] {
                       if (OnDepoisFechaRelatorio)
                           OnDepoisFechaRelatorio(this);
                   }};
    Executar(op);
}

void TVUVuECF::PulaLinhas(int NumLinhas)
{
    NomearComando(QStringLiteral("PulaLinhas( ") + QString::number(NumLinhas) + QStringLiteral(" ) "));
    m_ecf->PulaLinhas(NumLinhas);
    if (BobinaEmUso()) {
        m_bobina.operacao = QStringLiteral("pulalinhas");
        // One single-space line per skipped line: 3 gives " \n \n ". The clamp keeps a negative
        // count from reaching the list's size; the driver still receives the number as given.
        BobinaAdicionaLinhas(QStringList(std::max(NumLinhas, 0), QStringLiteral(" ")).join(QLatin1Char('\n')));
    }
}

void TVUVuECF::CortaPapel(bool CorteParcial)
{
    NomearComando(QStringLiteral("CortaPapel"));
    m_ecf->CortaPapel(CorteParcial);
}

// Prints the X reading and records it as a complete tape document, title and footer together,
// since no separate close follows.
void TVUVuECF::LeituraX()
{
    if (RFDAtivo())
        m_rfd->VerificaParametros();
    TOperacao op;
    op.Comando = QStringLiteral("LeituraX");
    op.Preparar = {[&] {
        if (OnAntesLeituraX)
            OnAntesLeituraX(this);
    }};
    op.Driver = [&] { m_ecf->LeituraX(); };
    op.Erro = OnErrorLeituraX;
    op.Concluir = {[&] {
                       BobinaDocumento(QStringLiteral("leiturax"), QStringLiteral("LEITURA X"));
                       if (BobinaEmUso())
                           BobinaAdicionaLinhas(m_bobina.rodape);
                   },
                   [&] {
                       if (!RFDAtivo())
                           return;
                       // The RFD record may change RespostaComando, so the reading's answer is
                       // saved and put back for the after event and the caller.
                       const QString resposta = m_ecf->RespostaComando;
                       m_rfd->Documento(QStringLiteral("LX"));
                       m_ecf->RespostaComando = resposta;
                   },
                   [&] {
                       if (OnDepoisLeituraX)
                           OnDepoisLeituraX(this);
                   }};
    Executar(op);
}

// Closes the fiscal day. It does not use Executar, because the records must also be written when
// the driver fails after the printer has already closed the day.
void TVUVuECF::ReducaoZ(const QDateTime& DataHora)
{
    const QString comando = QStringLiteral("ReducaoZ( ") + dataTexto(DataHora) + QStringLiteral(" )");
    NomearComando(comando);
    // Reference for registrar: a different state after the command shows that the reduction took
    // effect.
    const TVUVuECFEstado antes = Estado();
    QString dados;
    if (RFDAtivo()) {
        m_rfd->VerificaParametros();
        // Collected before the command, while the day's figures are still those of the open day;
        // registrar passes them to the RFD afterwards.
        dados = DadosReducaoZ();
    }
    // Named again so that the reduction runs under its own text, whatever the readings above have
    // named.
    NomearComando(comando);
    if (OnAntesReducaoZ)
        OnAntesReducaoZ(this);
    // The day's records are written whenever the printer's state changed, also when the driver reported an error
    // after closing the day.
    auto registrar = [&] {
        if (Estado() == antes)
            return;
        BobinaDocumento(QStringLiteral("reducaoz"), QStringLiteral("REDUCAO Z"));
        if (BobinaEmUso())
            BobinaAdicionaLinhas(m_bobina.rodape);
        if (RFDAtivo())
            m_rfd->ReducaoZ(dados);
    };
    // Holds the driver's error until the records are written; it stays null when there was no
    // error or the handler marked it as handled.
    std::exception_ptr erro;
    try {
        m_ecf->ReducaoZ(DataHora);
    } catch (const std::exception&) {
        bool tratado = false;
        if (OnErrorReducaoZ)
            OnErrorReducaoZ(tratado);
        // A handled error continues like a success: registrar runs and the after event fires.
        if (!tratado)
            erro = std::current_exception();
    }
    if (erro) {
        // A failure while recording is dropped here so that the caller gets the driver's error,
        // the one that explains what happened.
        try {
            registrar();
        } catch (...) {
        }
        // Leaves before the after event, which therefore does not fire for an unhandled error.
        std::rethrow_exception(erro);
    }
    registrar();
    if (OnDepoisReducaoZ)
        OnDepoisReducaoZ(this);
}

// Reads the MFD by date range into Linhas; the overload below does the same by COO range. A
// printer without MFD is refused before any command is named or sent.
void TVUVuECF::LeituraMFDSerial(const QDateTime& DataInicial, const QDateTime& DataFinal, QStringList& Linhas,
                                const TVUVuECFTipoDocumentoSet& Documentos)
{
    if (!MFD())
        throw EVUVuECFErro(QStringLiteral("ECF ") + ModeloStr() + QStringLiteral(" não é MFD"));
    NomearComando(QStringLiteral("LeituraMFDSerial( ") + dataTexto(DataInicial) + QStringLiteral(" , ")
                      + dataTexto(DataFinal) + QStringLiteral(" , Linhas) "),
                  false);
    m_ecf->LeituraMFDSerialPorData(DataInicial, DataFinal, Linhas, Documentos);
    // The lines are joined so that the code page is decoded in one call, then split again. An
    // element that itself holds line feeds comes back as several lines.
    Linhas = DecodificarPaginaDeCodigo(Linhas.join(QLatin1Char('\n'))).split(QLatin1Char('\n'));
}

void TVUVuECF::LeituraMFDSerial(int COOInicial, int COOFinal, QStringList& Linhas,
                                const TVUVuECFTipoDocumentoSet& Documentos)
{
    if (!MFD())
        throw EVUVuECFErro(QStringLiteral("ECF ") + ModeloStr() + QStringLiteral(" não é MFD"));
    NomearComando(QStringLiteral("LeituraMFDSerial( ") + QString::number(COOInicial) + QStringLiteral(" , ")
                      + QString::number(COOFinal) + QStringLiteral(" , Linhas) "),
                  false);
    m_ecf->LeituraMFDSerialPorCOO(COOInicial, COOFinal, Linhas, Documentos);
    Linhas = DecodificarPaginaDeCodigo(Linhas.join(QLatin1Char('\n'))).split(QLatin1Char('\n'));
}

namespace {
// Replaces the file's content and ends each line, the last included, with CRLF. The file is not
// opened in text mode, so the line ends are written exactly as given.
void gravarLinhas(const QString& arquivo, const QStringList& linhas)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw EVUVuECFErro(QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(arquivo, f.errorString()));
    // Declared after the file, so it is destroyed first and flushes its buffer while the file is
    // still open.
    QTextStream s(&f);
    for (const QString& l : linhas)
        s << l << "\r\n";
}
} // namespace

// Reads through the list overload above, so the same MFD check and decoding apply.
void TVUVuECF::LeituraMFDSerialPorDataEmArquivo(const QDateTime& DataInicial, const QDateTime& DataFinal,
                                                const QString& NomeArquivo, const TVUVuECFTipoDocumentoSet& Documentos)
{
    NomearComando(QStringLiteral("LeituraMFDSerial( ") + dataTexto(DataInicial) + QStringLiteral(" , ")
                  + dataTexto(DataFinal) + QStringLiteral(" , ") + NomeArquivo + QStringLiteral(" ) "));
    QStringList linhas;
    LeituraMFDSerial(DataInicial, DataFinal, linhas, Documentos);
    // Reached only after a complete reading, so a reading that throws leaves an existing file
    // untouched.
    gravarLinhas(NomeArquivo, linhas);
}

// Same path as the date version, with the range given by COO; the file is opened only once the
// lines are in memory.
void TVUVuECF::LeituraMFDSerialPorCOOEmArquivo(int COOInicial, int COOFinal, const QString& NomeArquivo,
                                               const TVUVuECFTipoDocumentoSet& Documentos)
{
    NomearComando(QStringLiteral("LeituraMFDSerial( ") + QString::number(COOInicial) + QStringLiteral(" , ")
                  + QString::number(COOFinal) + QStringLiteral(" , ") + NomeArquivo + QStringLiteral(" ) "));
    QStringList linhas;
    LeituraMFDSerial(COOInicial, COOFinal, linhas, Documentos);
    gravarLinhas(NomeArquivo, linhas);
}

// Passes the file name to the driver instead of collecting lines here, so neither the decoding nor
// the CRLF writing above takes part.
void TVUVuECF::ArquivoMFD_DLL(const QDateTime& DataInicial, const QDateTime& DataFinal, const QString& NomeArquivo,
                              const TVUVuECFTipoDocumentoSet& Documentos, TVUVuECFFinalizaArqMFD Finalidade)
{
    NomearComando(QStringLiteral("ArquivoMFD_DLL( ") + dataTexto(DataInicial) + QStringLiteral(" , ")
                  + dataTexto(DataFinal) + QStringLiteral(" , ") + NomeArquivo + QStringLiteral(" ) "));
    m_ecf->ArquivoMFD_DLLPorData(DataInicial, DataFinal, NomeArquivo, Documentos, Finalidade);
}

} // namespace tavoren
