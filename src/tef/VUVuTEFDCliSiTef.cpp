/*
 * Holds the dialogue with the CliSiTef library: IniciarFuncao opens a request and, while the
 * library answers 10000, ContinuarFuncao carries out its commands, such as showing messages,
 * asking for fields and storing results. The operations go through executar, which joins the two
 * steps and processes the answer when the final code is 0. Results gather in m_resp, and answers
 * known beforehand wait in m_respostas by field number. Flags raised during the dialogue decide
 * how FinalizarTransacao later confirms or undoes it. Inicializar has to configure the library
 * before the first request.
 */
#include "VUVuTEFDCliSiTef.h"

#include "VUVuTEFD.h"

#include "framework/data/FormatoNumero.h"
#include "framework/data/NumeroCartao.h"

#include <QFile>

#include <cmath>

namespace tavoren {

namespace {

// The digits of a cheque's part, zero-padded to its width or cut to its first characters.
QString parteCheque(const QString& t, int largura)
{
    return DigitosTEF(t).rightJustified(largura, QLatin1Char('0'), true);
}

// Thousands with a point and decimals with a comma: 1234.5 becomes "1.234,50".
QString valorBrasileiro(double v)
{
    return FormatFloat(QStringLiteral("#,##0.00"), v, QLatin1Char(','), QLatin1Char('.'));
}

// Both "@" and the two literal characters "/n" stand for a line break in the library's messages.
QString ajustaLinhasMensagem(QString t)
{
    return t.replace(QLatin1Char('@'), QStringLiteral("\r\n")).replace(QStringLiteral("/n"), QStringLiteral("\r\n"));
}

} // namespace

TVUVuTEFDCliSiTef::TVUVuTEFDCliSiTef(TVUVuTEFD& Owner) : TVUVuTEFDClass(Owner, gpCliSiTef, QStringLiteral("CliSiTef"))
{
    SetResp(std::make_unique<TVUVuTEFDRespCliSiTef>());
}

// The unchecked cast relies on m_resp holding this type, which the constructor and CriarResposta
// provide.
TVUVuTEFDRespCliSiTef& TVUVuTEFDCliSiTef::respCliSiTef() { return static_cast<TVUVuTEFDRespCliSiTef&>(*m_resp); }

std::unique_ptr<TVUVuTEFDResp> TVUVuTEFDCliSiTef::CriarResposta(TVUVuTEFDTipo) const
{
    return std::make_unique<TVUVuTEFDRespCliSiTef>();
}

// Without a set document each call returns the current time, so two calls may differ.
// IniciarFuncao therefore takes it once and stores it in field 899-102 for a later undo.
QString TVUVuTEFDCliSiTef::DocumentoFiscal() const
{
    return m_documentoFiscal.isEmpty() ? QTime::currentTime().toString(QStringLiteral("HHmmss")) : m_documentoFiscal;
}

QDateTime TVUVuTEFDCliSiTef::DataHoraFiscal() const
{
    return m_dataHoraFiscal.isValid() ? m_dataHoraFiscal : QDateTime::currentDateTime();
}

// Three conditions must hold together: a software house name, a handler for the subtotal and no
// automatic payment. Both Inicializar and IniciarFuncao rely on this test, which keeps the
// configuration and the request's restrictions in step.
bool TVUVuTEFDCliSiTef::suportaTratamento4() const
{
    return !m_owner.Identificacao.SoftwareHouse.isEmpty() && bool(m_owner.OnComandaECFSubtotaliza)
           && !m_owner.AutoEfetuarPagamento;
}

// ---- life ------------------------------------------------------------------------------------------------------------

void TVUVuTEFDCliSiTef::Inicializar()
{
    // m_inicializado is set at the very end, so an exception on the way allows another attempt.
    // The parameter list survives that attempt, which is why entries are looked up before being
    // added.
    if (m_inicializado)
        return;
    if (!OnExibeMenu)
        throw EVUVuTEFDErro(QStringLiteral("Evento \"OnExibeMenu\" não programado"));
    if (!OnObtemCampo)
        throw EVUVuTEFDErro(QStringLiteral("Evento \"OnObtemCampo\" não programado"));
    m_api.SetCarregada(true);

    // Compares the name before "=" without regard to case or outer blanks, and gives -1 when it is
    // absent.
    auto indice = [this](const QString& nome) {
        for (int i = 0; i < ParametrosAdicionais.size(); ++i)
            if (ParametrosAdicionais[i].section(QLatin1Char('='), 0, 0).trimmed().compare(nome, Qt::CaseInsensitive) == 0)
                return i;
        return -1;
    };
    // A port set in the property replaces an entry of the same name instead of adding a second
    // one. With 0 the caller's own entry stays untouched.
    if (PortaPinPad > 0) {
        const QString linha = QStringLiteral("PortaPinPad=") + QString::number(PortaPinPad);
        if (const int i = indice(QStringLiteral("PortaPinPad")); i >= 0)
            ParametrosAdicionais[i] = linha;
        else
            ParametrosAdicionais << linha;
    }
    // An entry supplied by the caller wins. The name is padded or cut to eight characters before
    // "10" is added: "ABC" becomes ABC, five blanks and 10. The trimming below leaves those inner
    // blanks alone.
    if (indice(QStringLiteral("VersaoAutomacaoCielo")) < 0 && suportaTratamento4())
        ParametrosAdicionais << QStringLiteral("VersaoAutomacaoCielo=")
                                    + m_owner.Identificacao.SoftwareHouse.leftJustified(8, QLatin1Char(' '), true)
                                    + QStringLiteral("10");
    QStringList linhas;
    for (const QString& l : ParametrosAdicionais)
        linhas << l.trimmed();
    // Entries A=1 and B=2 give "[A=1;B=2]". An empty list gives an empty text, without brackets.
    QString parametros = linhas.join(QLatin1Char(';'));
    if (!parametros.isEmpty())
        parametros = QLatin1Char('[') + parametros + QLatin1Char(']');
    // Both numbers are needed, otherwise the block is left out. It forms a bracket group of its
    // own, separated by a semicolon when other parameters come before it.
    if (!CNPJEstabelecimento.isEmpty() && !CNPJSoftwareHouse.isEmpty())
        parametros += (parametros.isEmpty() ? QString() : QStringLiteral(";")) + QStringLiteral("[ParmsClient=1=")
                      + CNPJEstabelecimento + QStringLiteral(";2=") + CNPJSoftwareHouse + QLatin1Char(']');
    GravaLog(QStringLiteral("*** ConfiguraIntSiTefInterativoEx. EnderecoIP: ") + EnderecoIP + QStringLiteral(" CodigoLoja: ")
             + CodigoLoja + QStringLiteral(" NumeroTerminal: ") + NumeroTerminal + QStringLiteral(" Resultado: 0")
             + QStringLiteral(" ParametrosAdicionais: ") + parametros);
    const int codigo = m_api.ConfiguraIntSiTefInterativoEx(EnderecoIP, CodigoLoja, NumeroTerminal, parametros);
    // Codes outside the table (4, 5 ...) are no failure of the configuration.
    if (const QString erro = TVUVuTEFCliSiTefAPI::TraduzirErroInicializacao(codigo); !erro.isEmpty())
        throw EVUVuTEFDErro(erro);
    GravaLog(Name() + QStringLiteral(" Inicializado CliSiTEF"));
    VerificarTransacoesPendentesClass(true);
    m_inicializado = true;
}

void TVUVuTEFDCliSiTef::DesInicializar()
{
    // From here on IniciarFuncao refuses to start until Inicializar sets the flag again.
    m_api.SetCarregada(false);
    TVUVuTEFDClass::DesInicializar();
}

void TVUVuTEFDCliSiTef::AtivarGP()
{
    throw EVUVuTEFDErro(QStringLiteral("CliSiTef não pode ser ativado localmente"));
}

// The flag is raised by IniciarFuncao and ContinuarFuncao and lowered by FinalizarTransacao.
void TVUVuTEFDCliSiTef::VerificarIniciouRequisicao()
{
    if (!m_requisicaoIniciada)
        throw EVUVuTEFDErro(QStringLiteral("Nenhuma Requisição Iniciada"));
}

// Informs the operator and nothing else: the code still travels back through executar. Codes
// without a text pass silently.
void TVUVuTEFDCliSiTef::TratarErroRetorno(int Codigo)
{
    if (!ExibirErroRetorno)
        return;
    if (const QString texto = TVUVuTEFCliSiTefAPI::TraduzirErroTransacao(Codigo); !texto.isEmpty())
        m_owner.DoExibeMsg(opmOK, texto);
}

// ---- the dialogue ------------------------------------------------------------------------------------------------------

int TVUVuTEFDCliSiTef::IniciarFuncao(int Modalidade, const QString& Header, QString Restricoes, QString Documento,
                                     double Valor)
{
    // Opens a request and returns the library's code; 10000 means the dialogue must go on in
    // ContinuarFuncao. The restrictions and the document are taken by value because both may be
    // completed here.
    if (!m_api.Carregada())
        throw EVUVuTEFDErro(QStringLiteral("CliSiTEF não inicializado"));
    if (Documento.isEmpty())
        Documento = DocumentoFiscal();
    m_req.Clear();
    m_req.SetHeader(Header);
    m_req.SetDocumentoVinculado(Documento);
    m_req.SetValorTotal(Valor);
    if (RequisicaoEmAndamento())
        throw EVUVuTEFDErro(QStringLiteral("Requisição anterior não concluida"));
    // The caller may have put the marker in already, so it is looked for first. It is added for
    // payment headers alone, and on the same condition that adds the version entry in Inicializar.
    if (!Restricoes.contains(QLatin1String("{TipoTratamento=4}")) && TransacaoEPagamento(Header) && suportaTratamento4())
        Restricoes += QStringLiteral("{TipoTratamento=4}");
    m_requisicaoIniciada = true;
    const QDateTime fiscal = DataHoraFiscal();
    const QString data = fiscal.toString(QStringLiteral("yyyyMMdd"));
    const QString hora = fiscal.toString(QStringLiteral("HHmmss"));
    const QString valor = valorBrasileiro(Valor);
    // The record of finalised documents covers one request. Without clearing it, a document number
    // used again would never reach the library's finalisation.
    m_documentosFinalizados.clear();
    GravaLog(QStringLiteral("*** IniciaFuncaoSiTefInterativo. Modalidade: ") + QString::number(Modalidade)
             + QStringLiteral(" Valor: ") + valor + QStringLiteral(" Documento: ") + Documento + QStringLiteral(" Data: ")
             + data + QStringLiteral(" Hora: ") + hora + QStringLiteral(" Operador: ") + Operador
             + QStringLiteral(" Restricoes: ") + Restricoes);
    const int codigo = m_api.IniciaFuncaoSiTefInterativo(Modalidade, valor, Documento, data, hora, Operador, Restricoes);
    // The old answer is dropped and the driver's own fields, 899-100 to 899-103, are written
    // before the dialogue adds the library's. They are stored even when the code isn't 10000.
    m_resp->Clear();
    m_resp->Conteudo.GravaInformacao(899, 100, Header);
    m_resp->Conteudo.GravaInformacao(899, 101, QString::number(proximoID()));
    m_resp->Conteudo.GravaInformacao(899, 102, Documento);
    // The value in whole cents, rounded to the nearest: 12.34 is stored as 1234. The tiny addend
    // keeps a product a hair below a half from being rounded down.
    m_resp->Conteudo.GravaInformacao(899, 103, QString::number(qint64(std::floor(Valor * 100 + 0.5 + 1e-9))));
    m_resp->TipoGP = gpCliSiTef;
    return codigo;
}

// Each pass sends the last reply and a continuation code, 0 to go on, 1 to go back or -1 to give
// up, then carries out the command received. It ends when the library returns something other than
// 10000, and that final code is the result.
int TVUVuTEFDCliSiTef::ContinuarFuncao()
{
    m_requisicaoIniciada = true;
    // These two outlive the dialogue, since FinalizarTransacao reads them later, so traces of the
    // previous request must be removed here.
    m_confirmacaoObrigatoria = m_semFinalizacao = false;
    m_camposDigitados.clear();
    bool interromper = false, interrompidoEspera = false, campo107 = false;
    // Forgets the previous dialogue's backup without deleting it; otherwise CopiarResposta would
    // remove a file that no longer belongs to this request.
    m_arqBackupDialogo.clear();
    QString titulo, mensagem, resposta;
    bool respostaDigitada = false;
    int continuacao = 0, codigo = 0;
    setEmAndamento(true);
    // Input stays blocked for the whole dialogue and is released around the menu and the field
    // prompts.
    m_owner.BloquearMouseTeclado(true);
    TVUVuTEFDRespCliSiTef& r = respCliSiTef();

    auto aguardar = [&](const QString& arquivo) {
        // An interruption here is also noted in interrompidoEspera, which makes the closing step
        // undo the transaction. Without a handler the wait simply continues.
        interromper = false;
        if (m_owner.OnAguardaResp)
            m_owner.OnAguardaResp(arquivo, 0, interromper);
        if (interromper) {
            continuacao = -1;
            interrompidoEspera = true;
        }
    };
    // Runs on the normal way out and after an exception alike. Without it the keyboard would stay
    // blocked and the request would still count as running.
    auto terminar = [&] {
        // The backup made during the dialogue lasts no longer than the dialogue itself.
        if (!m_arqBackupDialogo.isEmpty() && QFile::exists(m_arqBackupDialogo))
            QFile::remove(m_arqBackupDialogo);
        // Uses the document stored by IniciarFuncao, because asking DocumentoFiscal again could
        // return another time of day.
        if (interrompidoEspera)
            FinalizarTransacao(false, r.Conteudo.LeInformacao(899, 102));
        m_owner.BloquearMouseTeclado(false);
        if (LogDebug) {
            // Collects the keys of the typed fields so that the log writer can treat them apart.
            // Index 0 is always listed; higher ones are followed until the first gap.
            QStringList digitados;
            for (int tipo : m_camposDigitados) {
                digitados << ChaveTEF(tipo, 0);
                for (int s = 1; r.Conteudo.AchaLinha(tipo, s) >= 0; ++s)
                    digitados << ChaveTEF(tipo, s);
            }
            GravaLog(TextoArquivoParaLog(r.Conteudo, digitados));
        }
        r.ConverterConteudo();
        m_ultimoRetorno = codigo;
        setEmAndamento(false);
    };

    try {
        do {
            // What the operator typed never reaches the log.
            GravaLog(QStringLiteral("ContinuaFuncaoSiTefInterativo, Chamando: Continua = ") + QString::number(continuacao)
                     + QStringLiteral(" Buffer = ") + (respostaDigitada ? MascararDigitadoTEF(resposta) : resposta));
            int comando = 0, tipoCampo = 0, minimo = 0, maximo = 0;
            // Goes in with the reply and comes back with the library's data, hence a copy of its
            // own.
            QString buffer = resposta;
            codigo = m_api.ContinuaFuncaoSiTefInterativo(comando, tipoCampo, minimo, maximo, buffer, continuacao);
            // A continuation code is meant for one call, so it falls back to 0 before the command
            // is examined.
            continuacao = 0;
            mensagem = buffer.left(20001);
            while (mensagem.endsWith(QLatin1Char(' ')))
                mensagem.chop(1);
            // The reply has been delivered; left in place, it would be sent again with a command
            // that asks for nothing.
            resposta.clear();
            respostaDigitada = false;
            bool voltarMenu = false, digitado = true;
            // The card's holder and expiry the library hands over stay out of the log like typed fields.
            const bool sensivel = comando == 0 && (tipoCampo == 1002 || tipoCampo == 1003);
            GravaLog(QStringLiteral("ContinuaFuncaoSiTefInterativo, Retornos: STS = ") + QString::number(codigo)
                     + QStringLiteral(" ProximoComando = ") + QString::number(comando) + QStringLiteral(" TipoCampo = ")
                     + QString::number(tipoCampo) + QStringLiteral(" Buffer = ")
                     + (sensivel ? QStringLiteral("***") : mensagem) + QStringLiteral(" Tam.Min = ")
                     + QString::number(minimo) + QStringLiteral(" Tam.Max = ") + QString::number(maximo));
            if (codigo == 10000) {
                // Answers prepared by CHQ or CNC are matched by field number. For a field prompt
                // they are handed to the handler as the initial value, so the handler is still
                // called.
                if (tipoCampo > 0 && m_respostas.contains(tipoCampo))
                    resposta = m_respostas.value(tipoCampo);
                const bool manter = tipoCampo == 5005;
                const QString texto = ajustaLinhasMensagem(mensagem);
                // Releases input while the handler runs, then marks the reply as typed, which
                // masks it in the next log line and lists its field for the final log.
                auto obterCampo = [&](TVUVuTEFDCliSiTefOperacaoCampo operacao) {
                    m_owner.BloquearMouseTeclado(false);
                    OnObtemCampo(texto, minimo, maximo, tipoCampo, operacao, resposta, digitado, voltarMenu);
                    m_owner.BloquearMouseTeclado(true);
                    respostaDigitada = true;
                    m_camposDigitados.insert(tipoCampo);
                };
                switch (comando) {
                case 0:
                    // Command 0 delivers data to keep and needs no reply. A few field numbers have
                    // an effect beyond being stored.
                    r.GravaResposta(tipoCampo, mensagem);
                    switch (tipoCampo) {
                    // Saves what has been received so far. Each of these fields renews the copy,
                    // and CopiarResposta deletes the previous one.
                    case 1: case 133: case 952: m_arqBackupDialogo = CopiarResposta(); break;
                    // For these the arrival itself is the information, so index 0 is set to "True"
                    // whatever the text was.
                    case 15: case 25: case 29: r.Conteudo.GravaInformacao(tipoCampo, 0, QStringLiteral("True")); break;
                    // Makes FinalizarTransacao return without calling the library.
                    case 56: case 57: case 58: m_semFinalizacao = true; break;
                    case 107: campo107 = true; break;
                    // Makes FinalizarTransacao send the confirming flag even when it is asked to
                    // undo.
                    case 110: m_confirmacaoObrigatoria = true; break;
                    default: break;
                    }
                    break;
                case 1: m_owner.DoExibeMsg(opmExibirMsgOperador, texto, manter); break;
                case 2: m_owner.DoExibeMsg(opmExibirMsgCliente, texto, manter); break;
                case 3:
                    m_owner.DoExibeMsg(opmExibirMsgOperador, texto, manter);
                    m_owner.DoExibeMsg(opmExibirMsgCliente, texto, manter);
                    // After field 107 has arrived, a message for both displays also acts as a
                    // waiting point, with the same chance to interrupt as command 52.
                    if (campo107)
                        aguardar(QStringLiteral("52"));
                    break;
                // Kept for the next menu, command 21; command 14 clears it.
                case 4: titulo = mensagem; break;
                case 11: m_owner.DoExibeMsg(opmRemoverMsgOperador, {}); break;
                case 12: m_owner.DoExibeMsg(opmRemoverMsgCliente, {}); break;
                case 13:
                    m_owner.DoExibeMsg(opmRemoverMsgOperador, {});
                    m_owner.DoExibeMsg(opmRemoverMsgCliente, {});
                    break;
                case 14: titulo.clear(); break;
                case 20: {
                    const QString pergunta = texto.isEmpty() ? QStringLiteral("CONFIRMA ?") : texto;
                    // The library's reply is "0" for yes and "1" for no.
                    resposta = m_owner.DoExibeMsg(opmYesNo, pergunta) == kTEFSim ? QStringLiteral("0") : QStringLiteral("1");
                    // A "no" to this question withdraws an interruption still in force, so the
                    // next call goes out with 0 instead of -1.
                    if (tipoCampo == 5013 && resposta == QLatin1String("1"))
                        interromper = false;
                    break;
                }
                case 21: {
                    const QStringList opcoes = mensagem.split(QLatin1Char(';'));
                    int item = -1;
                    m_owner.BloquearMouseTeclado(false);
                    OnExibeMenu(titulo, opcoes, item, voltarMenu);
                    m_owner.BloquearMouseTeclado(true);
                    if (!voltarMenu) {
                        // The reply is the text before the colon, not the index: in "1:A;2:B" item
                        // 1 returns "2". An option without a colon returns an empty reply, and an
                        // index outside the list gives up the dialogue.
                        if (item >= 0 && item < opcoes.size())
                            resposta = opcoes[item].contains(QLatin1Char(':')) ? opcoes[item].section(QLatin1Char(':'), 0, 0)
                                                                               : QString();
                        else
                            digitado = false;
                    }
                    break;
                }
                case 22:
                    m_owner.DoExibeMsg(opmOK, texto.isEmpty() ? QStringLiteral("PRESSIONE <ENTER>") : texto);
                    break;
                case 23:
                    // Differs from command 52 in that the interruption is not noted in
                    // interrompidoEspera, so the closing step sends no undo of its own.
                    interromper = false;
                    if (m_owner.OnAguardaResp)
                        m_owner.OnAguardaResp(QStringLiteral("23"), 0, interromper);
                    if (interromper)
                        continuacao = -1;
                    break;
                case 30:
                    obterCampo(tcString);
                    // Of the typed fields, this command's reply is the one also stored in the
                    // answer.
                    r.GravaResposta(tipoCampo, resposta);
                    break;
                case 31: obterCampo(tcCMC7); break;
                case 34: {
                    obterCampo(tcDouble);
                    QString t = resposta.trimmed();
                    t.remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.'));
                    bool ok = false;
                    const double v = t.toDouble(&ok);
                    resposta = valorBrasileiro(ok ? v : 0);
                    break;
                }
                case 35: obterCampo(tcBarCode); break;
                case 41: obterCampo(tcStringMask); break;
                case 50: m_owner.DoExibeQRCode(mensagem); break;
                case 51: m_owner.DoExibeQRCode({}); break;
                case 52: aguardar(QStringLiteral("52")); break;
                default: break;
                }
            } else {
                GravaLog(QStringLiteral("*** ContinuaFuncaoSiTefInterativo, Finalizando: STS = ") + QString::number(codigo));
            }
            // Going back takes precedence over giving up. `interromper` isn't reset at each pass,
            // so an interruption keeps sending -1 until a waiting command or the question above
            // clears it.
            if (voltarMenu)
                continuacao = 1;
            else if (!digitado || interromper)
                continuacao = -1;
            // Takes down messages left on both displays when the operator goes back or abandons a
            // prompt.
            if ((voltarMenu && codigo == 10000) || !digitado) {
                m_owner.DoExibeMsg(opmRemoverMsgOperador, {});
                m_owner.DoExibeMsg(opmRemoverMsgCliente, {});
            }
        } while (codigo == 10000);
    } catch (...) {
        terminar();
        throw;
    }
    terminar();
    return codigo;
}

// Sends the confirmation or the undo once per document and request. The prepared answers and the
// open-request flag are cleared first, so this happens even when nothing is sent.
void TVUVuTEFDCliSiTef::FinalizarTransacao(bool Confirma, const QString& Documento, const QString& ParamAdic)
{
    m_respostas.clear();
    m_requisicaoIniciada = false;
    // Whole entries: "12" is another document than "123".
    if (m_semFinalizacao || m_documentosFinalizados.contains(Documento))
        return;
    // Recorded before the library is called, so a repeated request for the same document ends at
    // the test above.
    m_documentosFinalizados << Documento;
    QDateTime fiscal;
    // A set fiscal date takes precedence and is used up here, so it can't reach the next
    // transaction. Next comes the receipt's date, if it is valid and less than three days old, and
    // otherwise the current time.
    if (m_dataHoraFiscal.isValid()) {
        fiscal = m_dataHoraFiscal;
        m_dataHoraFiscal = QDateTime();
    } else if (!m_resp->DataHoraTransacaoComprovante.isValid()
               || QDateTime::currentDateTime().addDays(-3) >= m_resp->DataHoraTransacaoComprovante) {
        fiscal = QDateTime::currentDateTime();
    } else {
        fiscal = m_resp->DataHoraTransacaoComprovante;
    }
    const QString data = fiscal.toString(QStringLiteral("yyyyMMdd"));
    const QString hora = fiscal.toString(QStringLiteral("HHmmss"));
    // With mandatory confirmation the library gets 1 even for an undo; the message below then
    // tells the operator that the transaction went through.
    const int flag = Confirma || m_confirmacaoObrigatoria ? 1 : 0;
    GravaLog(QStringLiteral("*** FinalizaTransacaoSiTefInterativo. Confirma: ")
             + (Confirma ? QStringLiteral("SIM") : QStringLiteral("NAO")) + QStringLiteral(" Documento: ") + Documento
             + QStringLiteral(" Data: ") + data + QStringLiteral(" Hora: ") + hora);
    m_api.FinalizaFuncaoSiTefInterativo(flag, Documento, data, hora, ParamAdic);
    // A confirmation is finished here; the rest words the notice for an undo.
    if (Confirma)
        return;
    QString texto;
    if (m_confirmacaoObrigatoria) {
        texto = QStringLiteral("Transação TEF efetuada.\r\nFavor reimprimir último Cupom.\r\n%1\r\n(Para Cielo utilizar "
                               "os 6 últimos dígitos.)")
                    .arg(m_resp->NSU);
    } else {
        // Stands when the printer's state can't be read, so an error there gives the plain message
        // instead of hiding the outcome. Any other state adds the request to retain the coupon.
        QChar e = QLatin1Char('O');
        try {
            e = m_owner.EstadoECF();
        } catch (const std::exception&) {
        }
        texto = e == QLatin1Char('O') ? QStringLiteral("Transação não efetuada.")
                                      : QStringLiteral("Transação não efetuada.\r\nFavor reter o Cupom");
    }
    m_owner.DoExibeMsg(opmOK, texto);
}

// Common path of the operations: start, continue while the code is 10000, then report an error or
// run `Processar`. The returned code is the dialogue's when there was one, otherwise that of the
// start.
int TVUVuTEFDCliSiTef::executar(int Modalidade, const QString& Header, const QString& Restricoes,
                                const QString& Documento, double Valor, const std::function<void()>& Processar)
{
    int codigo = IniciarFuncao(Modalidade, Header, Restricoes, Documento, Valor);
    if (codigo == 10000)
        codigo = ContinuarFuncao();
    if (codigo != 0)
        TratarErroRetorno(codigo);
    else if (Processar)
        Processar();
    return codigo;
}

// ---- answers -----------------------------------------------------------------------------------------------------------

QString TVUVuTEFDCliSiTef::CopiarResposta()
{
    // Keeps at most one backup per dialogue. If the old file can't be deleted, the exception stops
    // the step before a second copy is made.
    if (!m_arqBackupDialogo.trimmed().isEmpty()) {
        if (QFile::exists(m_arqBackupDialogo) && !QFile::remove(m_arqBackupDialogo))
            throw EVUVuTEFArquivo(QStringLiteral("Não foi possivel apagar o arquivo \"%1\" de backup!").arg(m_arqBackupDialogo));
        m_arqBackupDialogo.clear();
    }
    return TVUVuTEFDClass::CopiarResposta();
}

// Handles answers outside a sale. One without receipt lines changes the state and ends there, with
// neither printing nor event.
void TVUVuTEFDCliSiTef::ProcessarResposta()
{
    GravaLog(Name() + QStringLiteral(" ProcessarResposta: ") + m_req.Header);
    m_owner.SetEstadoResp(respProcessando);
    if (m_resp->QtdLinhasComprovante <= 0)
        return;
    // Printed and confirmed on its own: the cards already pending in the sale stay pending.
    TVUVuTEFDRespostasPendentes impressa;
    // A clone goes into the list, so m_resp remains in place for the report and for later calls.
    impressa.Add(m_resp->Clonar());
    ImprimirRelatorio();
    if (m_owner.OnDepoisConfirmarTransacoes)
        m_owner.OnDepoisConfirmarTransacoes(impressa);
}

bool TVUVuTEFDCliSiTef::ProcessarRespostaPagamento(const QString& IndiceECF, double Valor)
{
    return pagamentoSemArquivo(IndiceECF, Valor);
}

// ---- the operations ----------------------------------------------------------------------------------------------------

void TVUVuTEFDCliSiTef::ATV()
{
    // The result is dropped; an error reaches the operator through TratarErroRetorno.
    executar(OperacaoATV, QStringLiteral("ATV"), {}, {}, 0, [this] { ProcessarResposta(); });
}

bool TVUVuTEFDCliSiTef::ADM()
{
    return executar(OperacaoADM, QStringLiteral("ADM"), Restricoes, {}, 0, [this] { ProcessarResposta(); }) == 0;
}

bool TVUVuTEFDCliSiTef::CRT(double Valor, const QString& IndiceECF, const QString& DocumentoVinculado, int)
{
    // A value of zero skips the check and goes to the library as it is.
    if (Valor != 0)
        VerificarTransacaoPagamento(Valor);
    // Set by the callback, which runs on code 0 alone. Success needs both the library's approval
    // and the acceptance of the payment by the base class.
    bool pago = false;
    const int codigo = executar(OperacaoCRT, QStringLiteral("CRT"), Restricoes.isEmpty() ? QStringLiteral("[10]") : Restricoes,
                                DocumentoVinculado.isEmpty() ? DocumentoFiscal() : DocumentoVinculado, Valor,
                                [&] { pago = ProcessarRespostaPagamento(IndiceECF, Valor); });
    return codigo == 0 && pago;
}

bool TVUVuTEFDCliSiTef::CHQ(double Valor, const QString& IndiceECF, const QString& DocumentoVinculado,
                            const TVUVuTEFDCheque& Cheque)
{
    if (!DocumentoVinculado.isEmpty() && Valor != 0)
        VerificarTransacaoPagamento(Valor);
    // Leftovers from an earlier operation would answer fields of this one, so the map is emptied
    // before it is filled. The keys are the field numbers ContinuarFuncao looks up; missing data
    // gets no entry.
    m_respostas.clear();
    m_respostas.insert(501, Cheque.TipoPessoa == QLatin1Char('J') ? QStringLiteral("1") : QStringLiteral("0"));
    if (!Cheque.DocumentoPessoa.trimmed().isEmpty())
        m_respostas.insert(502, DigitosTEF(Cheque.DocumentoPessoa));
    if (Cheque.DataCheque.isValid())
        m_respostas.insert(506, Cheque.DataCheque.toString(QStringLiteral("ddMMyyyy")));
    // The prefix tells the two forms apart: "1:" before the magnetic line as read, "0:" before the
    // parts. The latter make up 29 digits: 3 + 3 + 4 + 1 + 10 + 1 + 6 + 1.
    if (!Cheque.CMC7.isEmpty())
        m_respostas.insert(517, QStringLiteral("1:") + Cheque.CMC7);
    else
        m_respostas.insert(517, QStringLiteral("0:") + parteCheque(Cheque.Compensacao, 3) + parteCheque(Cheque.Banco, 3)
                                    + parteCheque(Cheque.Agencia, 4) + parteCheque(Cheque.AgenciaDC, 1)
                                    + parteCheque(Cheque.Conta, 10) + parteCheque(Cheque.ContaDC, 1)
                                    + parteCheque(Cheque.Cheque, 6) + parteCheque(Cheque.ChequeDC, 1));
    bool pago = false;
    const int codigo = executar(OperacaoCHQ, QStringLiteral("CHQ"), Restricoes.isEmpty() ? QStringLiteral("[15;25]") : Restricoes,
                                DocumentoVinculado.isEmpty() ? DocumentoFiscal() : DocumentoVinculado, Valor,
                                [&] { pago = ProcessarRespostaPagamento(IndiceECF, Valor); });
    return codigo == 0 && pago;
}

bool TVUVuTEFDCliSiTef::CNC(const QString& Rede, const QString& NSU, const QDateTime& DataHoraTransacao, double Valor,
                            const QString&)
{
    Q_UNUSED(Rede);
    // The original transaction's value, date and NSU are prepared by field number, so the dialogue
    // can offer them when it asks. The empty document passed below is replaced in IniciarFuncao.
    m_respostas.clear();
    const QString valor = FormatFloat(QStringLiteral("0.00"), Valor);
    m_respostas.insert(146, valor);
    m_respostas.insert(147, valor);
    m_respostas.insert(515, DataHoraTransacao.toString(QStringLiteral("ddMMyyyy")));
    m_respostas.insert(516, NSU);
    return executar(OperacaoCNC, QStringLiteral("CNC"), Restricoes.isEmpty() ? QStringLiteral("[10]") : Restricoes, {}, Valor,
                    [this] { ProcessarResposta(); })
           == 0;
}

// Processed like an administrative answer: it is printed by ProcessarResposta and doesn't enter
// the payment path.
bool TVUVuTEFDCliSiTef::PRE(double Valor, const QString&, int)
{
    return executar(OperacaoPRE, QStringLiteral("PRE"), Restricoes, {}, Valor, [this] { ProcessarResposta(); }) == 0;
}

void TVUVuTEFDCliSiTef::CNF(const QString&, const QString&, const QString& Finalizacao,
                            const QString& DocumentoVinculado)
{
    // `Finalizacao` travels as the additional parameter. A second confirmation of the same
    // document within a request has no effect.
    FinalizarTransacao(true, DocumentoVinculado, Finalizacao);
}

void TVUVuTEFDCliSiTef::NCN(const QString&, const QString&, const QString& Finalizacao, double,
                            const QString& DocumentoVinculado)
{
    FinalizarTransacao(false, DocumentoVinculado, Finalizacao);
}

bool TVUVuTEFDCliSiTef::CDP(const QString& EntidadeCliente, QString& Resposta)
{
    // "F" asks for type 1, "J" for type 2, and any other text, including an empty one, for type 3.
    const int tipo = EntidadeCliente == QLatin1String("F") ? 1 : EntidadeCliente == QLatin1String("J") ? 2 : 3;
    Resposta = m_api.ObtemDadoPinPad(tipo, PinPadChaveAcesso, PinPadIdentificador);
    // An empty answer is how failure shows; no error code is available here.
    return !Resposta.isEmpty();
}

// Throws for codes that have a text and ignores the others, whereas TratarErroRetorno shows a
// message and follows ExibirErroRetorno.
void TVUVuTEFDCliSiTef::ExibirMensagemPinPad(const QString& Mensagem)
{
    const int codigo = m_api.EscreveMensagemPermanentePinPad(Mensagem);
    if (codigo == 0)
        return;
    if (const QString texto = TVUVuTEFCliSiTefAPI::TraduzirErroTransacao(codigo); !texto.isEmpty())
        throw EVUVuTEFDErro(texto);
}

} // namespace tavoren
