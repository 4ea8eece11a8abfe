/*
 * Carries out card operations by talking over TCP to a V&SPague client, in blocks of name="value"
 * lines closed by a terminator. An operation opens a session, sends an "executar" request through
 * executarTransacao, lets obtemRetorno answer the client's questions and copy the result into the
 * answer, and at last closes the session with "finalizar". The methods share m_req2, the request
 * being built, and m_resp2, which each received block replaces, so what is still needed from it
 * must be read before the next exchange. Sequence numbers tie the two together, and
 * m_sessaoFinalizada tells whether a session is open. Inicializar has to connect first.
 */
#include "VUVuTEFDVeSPague.h"

#include "VUVuTEFD.h"

#include "framework/data/NumeroCartao.h"

#include <QProcess>
#include <QTcpSocket>

#include <algorithm>
#include <cmath>

namespace tavoren {

namespace {

// During a collection these names take the place of "sequencial", "retorno" and "mensagem"; the
// record's Coletando flag decides which set is read and written.
const QString kColetaSequencial = QStringLiteral("automacao_coleta_sequencial");
const QString kColetaRetorno = QStringLiteral("automacao_coleta_retorno");
const QString kColetaInformacao = QStringLiteral("automacao_coleta_informacao");
const QString kColetaMensagem = QStringLiteral("automacao_coleta_mensagem");
// Key of the answer line that holds the transaction's name and sequence number, joined by '|'. CNF
// and NCN need both to confirm or undo that transaction later.
const QString kFinalizacao = QStringLiteral("027-000");
// Stands for a field's end while a received block is escaped.
const QChar kFimCampo(0xE000);

// Takes off at most one quote at each end. A list value therefore keeps its inner quotes: "a";"b"
// becomes a";"b, which is the form lista() splits.
QString tirarAspas(QString t)
{
    t = t.trimmed();
    if (t.startsWith(QLatin1Char('"')))
        t.remove(0, 1);
    if (t.endsWith(QLatin1Char('"')))
        t.chop(1);
    return t;
}

double numero(QString t)
{
    // Comma and point both serve as decimal sign, so "12,50" gives 12.5. Text that is not a number
    // counts as 0.
    bool ok = false;
    const double v = t.trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    return ok ? v : 0;
}

// Entries of a list value already unquoted once: a";"b";"c.
QStringList lista(const QString& valor)
{
    // Each entry is unescaped after the split, so an escaped quote inside an entry cannot be taken
    // for a separator. The first and last entries may still carry an outer quote, which tirarAspas
    // removes.
    QStringList r;
    for (const QString& e : valor.split(QStringLiteral("\";\"")))
        r << DesescaparVeSPague(tirarAspas(e));
    return r;
}

// Winsock's codes, which the messages and the retries speak of.
int codigoWinsock(QAbstractSocket::SocketError e)
{
    // Two of these codes steer the driver: 10061, connection refused, lets Inicializar start the
    // client program, and 10060, timeout, makes transmitirEReceber go on waiting. An error without
    // a code of its own becomes 10000 plus Qt's number.
    switch (e) {
    case QAbstractSocket::ConnectionRefusedError: return 10061;
    case QAbstractSocket::RemoteHostClosedError: return 10054;
    case QAbstractSocket::HostNotFoundError: return 11001;
    case QAbstractSocket::SocketTimeoutError: return 10060;
    case QAbstractSocket::NetworkError: return 10050;
    default: return 10000 + int(e);
    }
}

} // namespace

// ---- escapes and dates -------------------------------------------------------------------------------------------------

QString EscaparVeSPague(const QString& Texto)
{
    // Control characters and those above 127 become \x and two hex digits: a line feed gives \x0A,
    // "ç" gives \xE7. One byte is enough for Latin-1, the encoding used on the socket.
    QString r;
    r.reserve(Texto.size());
    for (QChar c : Texto)
        if (c.unicode() < 32 || c.unicode() > 127)
            r += QStringLiteral("\\x") + QStringLiteral("%1").arg(c.unicode() & 0xFF, 2, 16, QLatin1Char('0')).toUpper();
        else
            r += c;
    return r;
}

QString DesescaparVeSPague(const QString& Texto)
{
    QString r;
    r.reserve(Texto.size());
    for (int i = 0; i < Texto.size(); ++i) {
        // An escape takes four characters, so three more must follow the backslash. A cut or
        // non-hexadecimal sequence such as \x4 at the end or \xZZ is copied as it stands. After a
        // valid one, i moves on by 3 and the loop adds the fourth.
        if (Texto[i] == QLatin1Char('\\') && i + 3 < Texto.size() + 0 && Texto[i + 1] == QLatin1Char('x')) {
            bool ok = false;
            const int c = Texto.mid(i + 2, 2).toInt(&ok, 16);
            if (ok && Texto.mid(i + 2, 2).size() == 2) {
                r += QChar(c);
                i += 3;
                continue;
            }
        }
        r += Texto[i];
    }
    return r;
}

QDateTime DataHoraVeSPague(const QString& Texto)
{
    const QString t = Texto.trimmed();
    // Reads one number of fixed width. Once a part is too short, not numeric or would start before
    // the text, ok stays false, so the parts can be read in a row and judged once at the end.
    auto parte = [&](int inicio, int tamanho, bool& ok) {
        bool n = false;
        const int v = inicio >= 0 ? t.mid(inicio, tamanho).toInt(&n) : 0;
        ok = ok && n && t.mid(inicio, tamanho).size() == tamanho;
        return v;
    };
    bool ok = true;
    int a = 0, m = 0, d = 0;
    // Two layouts are told apart by their separator: yyyy-MM-dd and dd/MM/yyyy. Text with neither
    // gives a null date.
    if (t.contains(QLatin1Char('-'))) {
        a = parte(0, 4, ok), m = parte(5, 2, ok), d = parte(8, 2, ok);
    } else if (t.contains(QLatin1Char('/'))) {
        d = parte(0, 2, ok), m = parte(3, 2, ok), a = parte(6, 4, ok);
    } else {
        return {};
    }
    int h = 0, n = 0, s = 0, z = 0;
    // The time is located by its first colon. In "yyyy-MM-dd hh:mm:ss" that is position 13, so the
    // hour is read at 11, the minutes at 14 and the seconds at 17. With no colon the time is
    // midnight; a colon without two-digit seconds after it makes the whole value invalid.
    if (const int p = int(t.indexOf(QLatin1Char(':'))); p >= 0) {
        h = parte(p - 2, 2, ok), n = parte(p + 1, 2, ok), s = parte(p + 4, 2, ok);
        // Clients send the milliseconds or leave them out; both are the same moment.
        if (t.size() > p + 6)
            z = parte(p + 7, 3, ok);
    }
    const QDateTime r(QDate(a, m, d), QTime(h, n, s, z));
    // The parts may be numeric and still form no date, such as day 31 of month 2; that too gives a
    // null value.
    return ok && r.isValid() ? r : QDateTime();
}

// ---- the command record ------------------------------------------------------------------------------------------------

int TVUVuTEFDVeSPagueCmd::indice(const QString& Nome) const
{
    // The '=' is part of the search key, so that looking for "transacao" does not stop at
    // "transacao_valor". Case matters, and the first match counts.
    const QString chave = Nome + QLatin1Char('=');
    for (int i = 0; i < Linhas.size(); ++i)
        if (Linhas[i].startsWith(chave))
            return i;
    return -1;
}

// Forgets the sequence number along with the lines: the next Sequencial() reads the empty record
// and gives 0. Callers that go on counting must fetch the number before this call. SequencialBase
// is kept.
void TVUVuTEFDVeSPagueCmd::Limpar()
{
    Linhas.clear();
    Coletando = false;
    m_sequencialLido = false;
}

void TVUVuTEFDVeSPagueCmd::NovoServico(const QString& Nome)
{
    // The number is fetched before the lines go. Coletando must be false before SetSequencial, so
    // that the new number is written as "sequencial" and becomes SequencialBase: after 7, the new
    // service carries 8.
    const int atual = Sequencial();
    Linhas.clear();
    Coletando = false;
    SetSequencial(atual + 1);
    SetRetorno(1);
    GravaTexto(QStringLiteral("servico"), Nome);
}

void TVUVuTEFDVeSPagueCmd::GravaTexto(const QString& Nome, const QString& Texto)
{
    // A name occurs once in the record: writing it again replaces its line in place instead of
    // adding a second one.
    const QString linha = Nome + QStringLiteral("=\"") + Texto + QLatin1Char('"');
    if (const int i = indice(Nome); i >= 0)
        Linhas[i] = linha;
    else
        Linhas << linha;
}

void TVUVuTEFDVeSPagueCmd::GravaValor(const QString& Nome, double Valor)
{
    // Fifteen significant digits hide the noise of binary fractions, so 0.1 + 0.2 is sent as 0.3.
    // The decimal sign is a point whatever the system's locale.
    GravaTexto(Nome, QString::number(Valor, 'g', 15));
}

QString TVUVuTEFDVeSPagueCmd::ValorBruto(const QString& Nome) const
{
    const int i = indice(Nome);
    return i < 0 ? QString() : Linhas[i].mid(Nome.size() + 1);
}

QString TVUVuTEFDVeSPagueCmd::ValorTexto(const QString& Nome) const
{
    // The enclosing quotes go before the unescaping; otherwise an escaped quote at the end of the
    // text would be lost with them.
    return DesescaparVeSPague(tirarAspas(ValorBruto(Nome)));
}

qint64 TVUVuTEFDVeSPagueCmd::ValorInteiro(const QString& Nome) const
{
    // A missing or non-numeric field gives 0. An answer without a return code therefore reads as
    // code 0.
    bool ok = false;
    const qint64 v = ValorTexto(Nome).trimmed().toLongLong(&ok);
    return ok ? v : 0;
}

QStringList TVUVuTEFDVeSPagueCmd::ValorLista(const QString& Nome) const
{
    // Works on the raw value because ValorTexto would unescape the whole list before it is split.
    const QString v = tirarAspas(ValorBruto(Nome));
    return v.isEmpty() ? QStringList() : lista(v);
}

int TVUVuTEFDVeSPagueCmd::Sequencial()
{
    // Read from the lines once and then kept, under the name that fits Coletando at that moment.
    // Limpar and Analisar drop the kept value.
    if (!m_sequencialLido) {
        m_sequencial = int(ValorInteiro(Coletando ? kColetaSequencial : QStringLiteral("sequencial")));
        m_sequencialLido = true;
    }
    return m_sequencial;
}

void TVUVuTEFDVeSPagueCmd::SetSequencial(int N)
{
    GravaInteiro(Coletando ? kColetaSequencial : QStringLiteral("sequencial"), N);
    m_sequencial = N;
    m_sequencialLido = true;
    // Numbers given during a collection leave the base alone; tratarRetorno goes back to it when
    // the client answers 9.
    if (!Coletando)
        SequencialBase = N;
}

int TVUVuTEFDVeSPagueCmd::Retorno() const
{
    return int(ValorInteiro(Coletando ? kColetaRetorno : QStringLiteral("retorno")));
}

void TVUVuTEFDVeSPagueCmd::SetRetorno(int N)
{
    GravaInteiro(Coletando ? kColetaRetorno : QStringLiteral("retorno"), N);
}

QString TVUVuTEFDVeSPagueCmd::Mensagem(const QString& Terminador) const
{
    // Lines may hold escaped text; it is turned back into real characters here, after the record
    // has been put together, so a \x0A inside a value leaves as a true line feed.
    QString t;
    for (const QString& l : Linhas)
        t += l + QStringLiteral("\r\n");
    return DesescaparVeSPague(t) + Terminador;
}

void TVUVuTEFDVeSPagueCmd::Analisar(const QString& Bloco)
{
    // Splits a block into fields although values may contain line breaks. A quote followed by a
    // line feed ends a field, except right after '=', where the quote opens a value that begins
    // with an empty line; that break is escaped first so it is not taken for an end. Example:
    // a="1, line feed, 2", line feed, b="3", line feed becomes the two lines a="1\x0A2" and b="3".
    QString t = Bloco;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QStringLiteral("=\"\n"), QStringLiteral("=\"\\x0A"));
    t.replace(QStringLiteral("\"\n"), QStringLiteral("\"") + kFimCampo);
    QString e;
    // The end mark is left out of the escaping, which would destroy it. It lies outside Latin-1,
    // so no received character can equal it.
    for (QChar c : t)
        e += c == kFimCampo ? QString(c) : EscaparVeSPague(QString(c));
    Linhas.clear();
    for (const QString& l : e.split(kFimCampo))
        if (!l.trimmed().isEmpty())
            Linhas << l;
    m_sequencialLido = false;
    // A positive collection number marks the block as a question. This has to be settled before
    // Sequencial or Retorno is called, since both choose their field by it.
    Coletando = ValorInteiro(kColetaSequencial) > 0;
}

// ---- the answer --------------------------------------------------------------------------------------------------------

std::unique_ptr<TVUVuTEFDResp> TVUVuTEFDRespVeSPague::Clonar() const
{
    return std::make_unique<TVUVuTEFDRespVeSPague>(*this);
}

void TVUVuTEFDRespVeSPague::ConverterConteudo()
{
    // Total and vouchers are emptied first, so that a field missing from the lines does not keep
    // the value of an earlier conversion.
    ValorTotal = 0;
    ImagemComprovante1aVia.clear();
    ImagemComprovante2aVia.clear();
    QString parcelasValor, parcelasVencimento;
    bool temValor = false, temVencimento = false;
    auto linhasDe = [](const QString& v) {
        QString t = v;
        t.remove(QLatin1Char('\r'));
        return t.split(QLatin1Char('\n'));
    };
    for (const QString& linha : Conteudo.Linhas()) {
        const int p = int(linha.indexOf(QStringLiteral(" = ")));
        if (p < 0)
            continue;
        const QString nome = linha.left(p).toLower();
        const QString bruto = linha.mid(p + 3);
        // The value is kept in both forms: unescaped for plain fields, raw for the installment
        // lists, which must be split before they are unescaped.
        const QString v = DesescaparVeSPague(bruto);
        if (nome == QLatin1String("transacao_administradora")) {
            NomeAdministradora = Rede = NFCeSAT.Bandeira = v;
        } else if (nome == QLatin1String("transacao_autorizacao")) {
            CodigoAutorizacaoTransacao = NFCeSAT.Autorizacao = v;
        } else if (nome == QLatin1String("transacao_codigo_vespague") || nome == QLatin1String("transacao_codigo_vspague")) {
            NumeroLoteTransacao = v.trimmed().toLongLong();
        } else if (nome == QLatin1String("transacao_comprovante_1via")) {
            ImagemComprovante1aVia = linhasDe(v);
        } else if (nome == QLatin1String("transacao_comprovante_2via")) {
            ImagemComprovante2aVia = linhasDe(v);
        } else if (nome == QLatin1String("transacao_comprovante_resumido")
                   || nome == QLatin1String("transacao_valor_taxa_embarque")
                   || nome == QLatin1String("transacao_valor_taxa_servico")) {
        } else if (nome == QLatin1String("transacao_data")) {
            DataHoraTransacaoComprovante = DataHoraVeSPague(v);
        } else if (nome == QLatin1String("transacao_financiado")) {
            // 0 when the shop finances the installments, 1 for any other text.
            TipoParcelamento = v.compare(QLatin1String("estabelecimento"), Qt::CaseInsensitive) == 0 ? 0 : 1;
        } else if (nome == QLatin1String("transacao_nsu")) {
            NSU = v;
        } else if (nome == QLatin1String("transacao_pagamento")) {
            ModalidadePagto = v;
        } else if (nome == QLatin1String("transacao_parcela")) {
            QtdParcelas = v.trimmed().toInt();
        } else if (nome == QLatin1String("transacao_parcela_valor")) {
            parcelasValor = bruto;
            temValor = true;
        } else if (nome == QLatin1String("transacao_parcela_vencimento")) {
            parcelasVencimento = bruto;
            temVencimento = true;
        } else if (nome == QLatin1String("transacao_produto")) {
            ModalidadePagtoDescrita = v;
        } else if (nome == QLatin1String("transacao_tipo_cartao")) {
            Debito = v.compare(QLatin1String("debito"), Qt::CaseInsensitive) == 0;
            Credito = v.compare(QLatin1String("credito"), Qt::CaseInsensitive) == 0;
            // Anything that is not "debito" gets type 10, also a card kind that is neither debit
            // nor credit.
            TipoTransacao = Debito ? 20 : 10;
        } else if (nome == QLatin1String("transacao_valor")) {
            ValorTotal = numero(v);
        } else if (nome == QLatin1String("transacao_valor_ajuste")) {
            Desconto = numero(v);
        } else if (nome == QLatin1String("transacao_valor_saque")) {
            Saque = numero(v);
        } else if (nome == QLatin1String("transacao_vencimento")) {
            DataVencimento = DataHoraVeSPague(v).date();
        } else if (nome == kFinalizacao) {
            Finalizacao = v;
        } else if (nome == QLatin1String("estabelecimento")) {
            Estabelecimento = v;
        } else if (nome == QLatin1String("transacao_rede_cnpj")) {
            NFCeSAT.CNPJCredenciadora = v;
        } else if (nome == QLatin1String("transacao_cartao_numero")) {
            NFCeSAT.UltimosQuatroDigitos = v;
        } else {
            // Other lines, among them the 899 ones that executarTransacao writes, go to the base's
            // handling of internal fields.
            TVUVuTEFLinha l;
            l.SetLinha(linha);
            ProcessarTipoInterno(l);
        }
    }
    // ProcessarResposta takes a count of 0 as "nothing to print", so the second copy is counted
    // when there is no first one.
    QtdLinhasComprovante = int(!ImagemComprovante1aVia.isEmpty() ? ImagemComprovante1aVia.size()
                                                                 : ImagemComprovante2aVia.size());
    // Built after the loop because values and due dates come in separate lines, in either order.
    // Entries are paired by position from index 1 on, so two lists of four entries give three
    // installments. Lists of different length give none.
    if (temValor && temVencimento) {
        Parcelas.clear();
        const QStringList valores = lista(parcelasValor), vencimentos = lista(parcelasVencimento);
        if (valores.size() == vencimentos.size())
            for (int i = 1; i < valores.size(); ++i)
                Parcelas << TVUVuTEFRespParcela{DataHoraVeSPague(vencimentos[i]).date(), numero(valores[i]), {}};
    }
}

// ---- the driver --------------------------------------------------------------------------------------------------------

TVUVuTEFDVeSPague::TVUVuTEFDVeSPague(TVUVuTEFD& Owner) : TVUVuTEFDClass(Owner, gpVeSPague, QStringLiteral("VeSPague"))
{
    auto r = std::make_unique<TVUVuTEFDRespVeSPague>();
    r->TipoGP = gpVeSPague;
    SetResp(std::move(r));
    TVUVuTEFDClass::SetNumVias(2);
}

TVUVuTEFDVeSPague::~TVUVuTEFDVeSPague() = default;

std::unique_ptr<TVUVuTEFDResp> TVUVuTEFDVeSPague::CriarResposta(TVUVuTEFDTipo) const
{
    auto r = std::make_unique<TVUVuTEFDRespVeSPague>();
    r->TipoGP = gpVeSPague;
    return r;
}

void TVUVuTEFDVeSPague::SetTimeOut(int Valor)
{
    // The value is in milliseconds and limits each single wait on the socket, not a whole
    // operation; connecting gets at least 3000.
    if (Valor < 100)
        throw EVUVuTEFDErro(QStringLiteral("Valor mínimo deve ser 100"));
    m_timeOut = Valor;
}

QString TVUVuTEFDVeSPague::paraLog(const QString& Texto) const
{
    // Makes the copy of a message that goes to the log. Sensitive fields are recognised by their
    // name: a card number keeps its last four digits behind twelve asterisks, while expiry and
    // holder become "***". The final pass covers card numbers inside free text, such as a voucher,
    // where no field name gives them away.
    QStringList linhas = Texto.split(QStringLiteral("\r\n"));
    for (QString& l : linhas) {
        const int p = int(l.indexOf(QLatin1Char('=')));
        if (p <= 0)
            continue;
        const QString nome = l.left(p).toLower();
        const QString valor = tirarAspas(l.mid(p + 1));
        QString mascara;
        // What the operator typed may be anything, so it is masked while m_informacaoDigitada is
        // set. coletarDados sets the flag before sending and clears it after the exchange.
        if (nome == kColetaInformacao && m_informacaoDigitada)
            mascara = MascararDigitadoTEF(valor);
        else if (nome.contains(QLatin1String("cartao_numero"))) {
            QString digitos = DigitosTEF(valor);
            mascara = QStringLiteral("************") + digitos.right(4);
        } else if (nome.contains(QLatin1String("validade")) || nome.contains(QLatin1String("titular"))
                   || nome.contains(QLatin1String("portador")) || nome.contains(QLatin1String("cartao_vencimento"))
                   || nome.contains(QLatin1String("cartao_nome")))
            mascara = QStringLiteral("***");
        else
            continue;
        l = l.left(p + 1) + QLatin1Char('"') + mascara + QLatin1Char('"');
    }
    return MascararCartoesTexto(linhas.join(QStringLiteral("\r\n")));
}

// ---- the socket --------------------------------------------------------------------------------------------------------

int TVUVuTEFDVeSPague::codigoErro() const
{
    return m_socket ? codigoWinsock(m_socket->error()) : 10057;
}

QString TVUVuTEFDVeSPague::erroSocket() const
{
    return m_socket ? m_socket->errorString() : QStringLiteral("Socket não conectado");
}

int TVUVuTEFDVeSPague::conectar()
{
    if (!m_socket)
        m_socket = std::make_unique<QTcpSocket>();
    // An old connection and half a block left over from it are dropped, so that the new
    // conversation does not begin with stale text. The result is 0 or a Winsock-style code.
    m_socket->abort();
    m_recebido.clear();
    m_socket->connectToHost(EnderecoIP, Porta.trimmed().toUShort());
    if (m_socket->waitForConnected(std::max(m_timeOut, 3000)))
        return 0;
    return codigoErro();
}

void TVUVuTEFDVeSPague::desconectar()
{
    if (m_socket)
        m_socket->abort();
    m_recebido.clear();
}

void TVUVuTEFDVeSPague::transmitir(const TVUVuTEFDVeSPagueCmd& Cmd)
{
    const QString mensagem = Cmd.Mensagem(m_terminador);
    GravaLog(QStringLiteral("TRANSMITINDO ->\r\n") + paraLog(mensagem));
    // Starts as "not connected" and becomes 0 only when the whole message was written and the
    // connection still stands afterwards.
    int codigo = 10057;
    QString texto = erroSocket();
    if (m_socket && m_socket->state() == QAbstractSocket::ConnectedState) {
        // One byte per character, so the count returned by write can be compared with the array's
        // size.
        const QByteArray bytes = mensagem.toLatin1();
        if (m_socket->write(bytes) == bytes.size() && m_socket->waitForBytesWritten(m_timeOut)
            && m_socket->state() == QAbstractSocket::ConnectedState) {
            codigo = 0;
            texto.clear();
        } else {
            codigo = m_socket->state() == QAbstractSocket::ConnectedState ? codigoErro() : 10054;
            texto = erroSocket();
        }
    }
    GravaLog(QStringLiteral("  TRANSMITIDO, (") + QString::number(codigo) + QStringLiteral(") ") + texto
             + QStringLiteral("\r\n"));
    if (codigo != 0)
        throw EVUVuTEFDErro(QStringLiteral("Erro ao Transmitir Comando para V&SPague\r\nEndereço: ") + EnderecoIP
                            + QStringLiteral("\r\nPorta: ") + Porta + QStringLiteral("\r\nErro: ")
                            + QString::number(codigo) + QLatin1Char('-') + texto);
}

void TVUVuTEFDVeSPague::enviar(const TVUVuTEFDVeSPagueCmd& Cmd)
{
    try {
        transmitir(Cmd);
    } catch (const EVUVuTEFDErro&) {
        // Only a lost connection is worth another attempt; on a living one the error goes to the
        // caller. The same record, with the same sequence number, is sent again after one second.
        // conectar's result need not be looked at, since transmitir fails with its own message
        // when there is still no connection.
        const bool perdida = !m_socket || m_socket->state() != QAbstractSocket::ConnectedState;
        if (!perdida)
            throw;
        GravaLog(QStringLiteral("** Tentando Re-conexao"));
        desconectar();
        m_owner.Dormir(1000);
        conectar();
        transmitir(Cmd);
    }
}

void TVUVuTEFDVeSPague::cancelarColeta()
{
    // The number must be saved before Limpar, which would make it 0, and Coletando set before
    // SetSequencial, so that number and code 9 go out under the collection names. Nothing is read
    // here; the caller deals with any reply.
    const int n = m_req2.Sequencial();
    m_req2.Limpar();
    m_req2.Coletando = true;
    m_req2.SetSequencial(n + 1);
    m_req2.SetRetorno(9);
    enviar(m_req2);
}

void TVUVuTEFDVeSPague::transmitirEReceber()
{
    if (!m_socket)
        throw EVUVuTEFDErro(QStringLiteral("TEF ") + Name() + QStringLiteral(" não inicializado"));
    // One exchange: sends m_req2 and returns when m_resp2 holds a block whose code is neither a
    // request to renumber nor an error that tratarRetorno raises. Timeouts do not end it; a broken
    // connection does.
    m_resp2.Limpar();
    enviar(m_req2);
    for (;;) {
        GravaLog(QStringLiteral("Aguardando Resposta do V&SPague"));
        // TCP does not keep message borders. A block may arrive in pieces, which are gathered
        // until the terminator shows up, and bytes after it stay in m_recebido for the next pass.
        int fim = int(m_recebido.indexOf(m_terminador));
        if (fim < 0) {
            if (m_socket->state() == QAbstractSocket::ConnectedState && m_socket->waitForReadyRead(m_timeOut)) {
                m_recebido += QString::fromLatin1(m_socket->readAll());
                continue;
            }
            const int codigo = m_socket->state() == QAbstractSocket::ConnectedState ? codigoErro() : 10054;
            GravaLog(QStringLiteral("<- ERRO, (") + QString::number(codigo) + QStringLiteral(") ") + erroSocket());
            if (codigo != 10060)
                throw EVUVuTEFDErro(QStringLiteral("Erro ao Receber resposta do V&SPague\r\nEndereço: ") + EnderecoIP
                                    + QStringLiteral("\r\nPorta: ") + Porta + QStringLiteral("\r\nErro: ")
                                    + QString::number(codigo) + QLatin1Char('-') + erroSocket());
            // Each timeout gives the application a chance to stop. Stopping sends the cancel code
            // and keeps waiting, because the client still has to close the exchange with a reply.
            bool interromper = false;
            if (m_owner.OnAguardaResp)
                m_owner.OnAguardaResp(QStringLiteral("23"), 0, interromper);
            if (interromper) {
                GravaLog(QStringLiteral("** Interrompido pelo usuário **"));
                cancelarColeta();
            }
            continue;
        }
        const QString bloco = m_recebido.left(fim);
        m_recebido.remove(0, fim + m_terminador.size());
        m_ultimoBloco = bloco;
        GravaLog(QStringLiteral("<- RECEBIDO\r\n") + paraLog(bloco));
        m_resp2.Limpar();
        m_resp2.Analisar(bloco);
        const int codigo = m_resp2.Retorno();
        // With code 2 the client rejects the sequence number and names the one it expects. The
        // request is sent again with that number, and the caller does not notice.
        if (codigo == 2) {
            m_req2.SetSequencial(m_resp2.Sequencial());
            enviar(m_req2);
            continue;
        }
        if (codigo == 9) {
            GravaLog(QStringLiteral("** Erro de dados inválidos **"));
            cancelarColeta();
        }
        tratarRetorno(codigo);
        return;
    }
}

void TVUVuTEFDVeSPague::tratarRetorno(int Codigo)
{
    // Codes 0, 1, 3 and those above 9 are left to the caller. The others raise the client's
    // message or a default one; a code with neither, such as 4 without text, also returns
    // normally.
    if (Codigo <= 1 || Codigo == 3 || Codigo > 9)
        return;
    QString texto = m_resp2.ValorTexto(m_resp2.Coletando ? kColetaMensagem : QStringLiteral("mensagem"));
    if (texto.isEmpty()) {
        if (Codigo == 2)
            texto = QStringLiteral("Sequencial Inválido");
        else if (Codigo == 5 || Codigo == 9)
            texto = QStringLiteral("Parâmetros insuficientes ou inválidos");
        else if (Codigo == 8)
            texto = QStringLiteral("Tempo limite de espera excedido");
    }
    if (texto.isEmpty())
        return;
    if (Codigo == 9) {
        // Code 9 ends the session before the error is raised. Counting goes back to the service's
        // own number, and the answer is saved because FinalizarSessao overwrites m_resp2 while
        // callers still look at its code. An error during the closing is dropped in favour of the
        // original message.
        m_req2.SetSequencial(m_req2.SequencialBase);
        const TVUVuTEFDVeSPagueCmd resposta = m_resp2;
        try {
            FinalizarSessao();
        } catch (const EVUVuTEFErro&) {
        }
        m_resp2 = resposta;
    }
    throw EVUVuTEFDSTSInvalido(texto);
}

// ---- conversation ------------------------------------------------------------------------------------------------------

void TVUVuTEFDVeSPague::IniciarSessao()
{
    if (!m_sessaoFinalizada)
        return;
    do {
        // Cleared before sending, so that a failure during the exchange still finds an open
        // session to close.
        m_sessaoFinalizada = false;
        m_req2.NovoServico(QStringLiteral("iniciar"));
        m_req2.GravaTexto(QStringLiteral("aplicacao"), Aplicacao);
        m_req2.GravaTexto(QStringLiteral("versao"), AplicacaoVersao);
        m_req2.GravaTexto(QStringLiteral("aplicacao_tela"), AplicacaoTela);
        m_req2.GravaTexto(QStringLiteral("terminal"), Terminal);
        transmitirEReceber();
        // When the client counts lower, its number is adopted: sent 8, answered 3, and the next
        // service carries 4. The loop repeats until the answer is code 1 for "iniciar" itself, so
        // a late answer to another service does not count.
        if (m_resp2.Sequencial() < m_req2.Sequencial())
            m_req2.SetSequencial(m_resp2.Sequencial());
    } while (!(m_resp2.Retorno() == 1 && m_resp2.Servico() == QLatin1String("iniciar")));
}

void TVUVuTEFDVeSPague::FinalizarSessao()
{
    if (m_sessaoFinalizada)
        return;
    // Set before sending: if the client answers 9, tratarRetorno calls this method again, and the
    // flag makes that inner call return at once instead of recursing.
    m_sessaoFinalizada = true;
    m_req2.NovoServico(QStringLiteral("finalizar"));
    transmitirEReceber();
    if (m_resp2.Sequencial() < m_req2.Sequencial())
        m_req2.SetSequencial(m_resp2.Sequencial());
}

bool TVUVuTEFDVeSPague::finalizarComMensagem()
{
    // A question still open is answered first, since the client is waiting for it. Message and
    // code are then read before the closing exchange replaces m_resp2.
    if (m_resp2.Retorno() == 0 && m_resp2.Coletando)
        coletarDados();
    const QString mensagem = m_resp2.ValorTexto(m_resp2.Coletando ? kColetaMensagem : QStringLiteral("mensagem"));
    const int antes = m_resp2.Retorno();
    // A client that answers "finalizar" with another code is asked once more; then the message is shown anyway.
    const bool aberta = !m_sessaoFinalizada;
    for (int tentativa = 0; tentativa < 2; ++tentativa) {
        if (tentativa > 0) {
            if (!aberta || m_resp2.Retorno() == 1)
                break;
            // Without this FinalizarSessao would take the session for closed and send nothing the
            // second time.
            m_sessaoFinalizada = false;
        }
        try {
            FinalizarSessao();
        } catch (const EVUVuTEFErro& e) {
            GravaLog(QStringLiteral("Erro ao finalizar a sessão: ") + e.Mensagem());
        }
        if (m_resp2.Retorno() == 1)
            break;
    }
    if (!mensagem.isEmpty())
        m_owner.DoExibeMsg(opmOK, mensagem);
    // Tells whether the operation itself had ended with code 9, whatever the closing brought.
    return antes == 9;
}

void TVUVuTEFDVeSPague::FinalizarRequisicao()
{
    finalizarComMensagem();
}

void TVUVuTEFDVeSPague::FinalizarSessaoComMensagem()
{
    // The exception comes after the session has been closed and the client's message shown.
    if (finalizarComMensagem())
        throw EVUVuTEFDErro(QStringLiteral("A operação de desfazimento será reiniciada."));
}

// ---- transactions ------------------------------------------------------------------------------------------------------

int TVUVuTEFDVeSPague::executarTransacao(const QString& Transacao, const QString& Header, const QStringList& Extras,
                                         QString Documento, double Valor)
{
    // obtemRetorno holds this flag while the client's questions are being answered, so an event
    // handler cannot start a second transaction in the middle of the first.
    if (RequisicaoEmAndamento())
        throw EVUVuTEFDErro(QStringLiteral("Requisição anterior não concluida"));
    m_cancelamentoEmCurso = Transacao.toUpper() == QLatin1String("ADMINISTRACAO CANCELAR");
    IniciarSessao();
    m_req2.NovoServico(QStringLiteral("executar"));
    m_req2.GravaTexto(QStringLiteral("transacao"), Transacao);
    // A value of 0 is left out of the request, so an operation without a value sends no such
    // field.
    if (Valor > 0)
        m_req2.GravaValor(QStringLiteral("transacao_valor"), Valor);
    if (!TransacaoOpcao.isEmpty())
        m_req2.GravaTexto(QStringLiteral("transacao_opcao"), TransacaoOpcao);
    if (Transacao == TransacaoCRT)
        m_req2.GravaTexto(QStringLiteral("transacao_valor_ajuste"), QStringLiteral("0"));
    m_req2.Linhas << Extras;
    transmitirEReceber();
    const int codigo = m_resp2.Retorno();
    // Emptied even when the client refuses, so that the previous transaction's data cannot be
    // taken for this one's.
    m_resp->Clear();
    if (codigo >= 2)
        return codigo;
    if (Documento.isEmpty())
        Documento = QString::number(proximoID());
    // Read after the exchange, because an answer with code 2 may have changed the number that was
    // first sent.
    const int sequencial = m_req2.Sequencial();
    TVUVuTEFArquivo& c = m_resp->Conteudo;
    c.GravaInformacao(899, 100, Header);
    c.GravaInformacao(899, 101, QString::number(sequencial));
    c.GravaInformacao(899, 102, Documento);
    // Whole cents, rounded half up. The tiny addition rescues halves that binary storage puts just
    // below: 1.005 * 100 is 100.49999999999999, and without it the floor would give 100 instead of
    // 101.
    c.GravaInformacao(899, 103, QString::number(qint64(std::floor(Valor * 100 + 0.5 + 1e-9))));
    c.GravaInformacaoChave(kFinalizacao, Transacao + QLatin1Char('|') + QString::number(sequencial));
    m_resp->TipoGP = gpVeSPague;
    // Emptied only now: callers such as CRT pass extra lines taken from m_req, and they have
    // already been sent above.
    m_req.Clear();
    m_req.SetHeader(Header);
    m_req.SetID(sequencial);
    m_req.SetDocumentoVinculado(Documento);
    m_req.SetValorTotal(Valor);
    return codigo;
}

int TVUVuTEFDVeSPague::obtemRetorno()
{
    setEmAndamento(true);
    m_owner.BloquearMouseTeclado(true);
    // The destructor releases the flag and the input lock on every way out, also when a collection
    // throws; otherwise the next operation would be refused as still running.
    struct Fim {
        TVUVuTEFDVeSPague* d;
        ~Fim()
        {
            d->setEmAndamento(false);
            d->m_owner.BloquearMouseTeclado(false);
        }
    } fim{this};
    int codigo = m_resp2.Retorno();
    if (m_resp2.Coletando) {
        // The collection replaces m_resp2, so the code has to be read again from the block that
        // ended it.
        coletarDados();
        codigo = m_resp2.Retorno();
    }
    if (codigo >= 2)
        return codigo;
    m_resp->Conteudo.GravaInformacao(899, 101, QString::number(m_resp2.Sequencial()));
    const QString ignorados = QStringLiteral("retorno,sequencial,servico");
    for (const QString& l : m_resp2.Linhas) {
        const int p = int(l.indexOf(QLatin1Char('=')));
        if (p <= 0)
            continue;
        const QString nome = l.left(p);
        // A search inside the list's text, which skips the protocol's own fields; the
        // transaction's fields have longer names and pass.
        if (ignorados.contains(nome))
            continue;
        QString valor = m_resp2.ValorTexto(nome);
        // The answer only needs the card's last four digits, and it goes to the backup files.
        if (nome == QLatin1String("transacao_cartao_numero"))
            valor = DigitosTEF(valor).right(4);
        // Escaped again so that a voucher with line breaks stays on one line of the answer;
        // ConverterConteudo turns it back.
        m_resp->Conteudo.GravaInformacaoChave(nome, EscaparVeSPague(valor));
    }
    // With code 1 and a voucher in the last block the finalization text is emptied. CNF and NCN
    // look for its '|' and then send no further "executar" for this transaction.
    if (m_ultimoBloco.contains(QLatin1String("transacao_comprovante_")) && codigo == 1)
        m_resp->Conteudo.GravaInformacaoChave(kFinalizacao, {});
    m_resp->ConverterConteudo();
    return codigo;
}

void TVUVuTEFDVeSPague::coletarDados()
{
    // Answers the client's questions one by one until a block is no longer a question or its code
    // is not 0. The main sequence number is kept here and put back at the end, also after an
    // exception, because the collection counts separately.
    const int antes = m_req2.Sequencial();
    QMap<int, QString> respostas;
    bool confirmado = false;
    auto restaurar = [&] {
        m_req2.Limpar();
        m_req2.SetSequencial(antes);
        m_informacaoDigitada = false;
    };
    auto confirmar = [&](const QString& texto) {
        if (m_owner.DoExibeMsg(opmYesNo, texto + QStringLiteral("\r\n\r\nConfirma o cancelamento desta transação?"))
            != kTEFSim)
            return false;
        // Agreeing to a cancellation turns off the backup file; ProcessarResposta turns it on
        // again after printing.
        SalvarArquivoBackup = false;
        return true;
    };
    try {
        while (m_resp2.Coletando && m_resp2.Retorno() == 0) {
            QString resposta;
            QString mensagem = m_resp2.ValorTexto(kColetaMensagem);
            const QString mascara = m_resp2.ValorTexto(QStringLiteral("automacao_coleta_mascara"));
            const QString tipoTexto = m_resp2.ValorTexto(QStringLiteral("automacao_coleta_tipo"));
            // A blank type together with no options means there is nothing to enter: the message
            // is shown and an answer without information is sent.
            const QChar tipo = tipoTexto.isEmpty() ? QLatin1Char(' ') : tipoTexto[0];
            const QStringList opcoes = m_resp2.ValorLista(QStringLiteral("automacao_coleta_opcao"));
            QString memoTexto = m_resp2.ValorTexto(QStringLiteral("automacao_coleta_video_mensagem"));
            memoTexto.remove(QLatin1Char('\r'));
            const QStringList memo = memoTexto.isEmpty() ? QStringList() : memoTexto.split(QLatin1Char('\n'));
            // In a cancellation the operator is asked once per collection, with earlier answers
            // looked up by sequence number: 3 for the date, 5 for the value and 4 for the
            // document.
            if (m_cancelamentoEmCurso && !confirmado && mensagem.toUpper().contains(QLatin1String("SOLICITANDO"))) {
                if (!confirmar(QStringLiteral("Data da Venda: ") + respostas.value(3) + QStringLiteral("\r\nValor da Venda: ")
                               + respostas.value(5) + QStringLiteral("\r\nDocto: ") + respostas.value(4)))
                    mensagem.clear();
                confirmado = true;
            }
            m_informacaoDigitada = false;
            if (opcoes.isEmpty() && tipo == QLatin1Char(' ')) {
                if (!mensagem.isEmpty())
                    m_owner.DoExibeMsg(opmExibirMsgOperador, mensagem);
            } else if (opcoes.isEmpty()) {
                bool digitado = false;
                // Keyboard and mouse are locked during the whole collection, so they must be freed
                // for the dialog and locked again after it.
                m_owner.BloquearMouseTeclado(false);
                OnObtemCampo(mensagem, mascara, tipo, resposta, digitado);
                m_owner.BloquearMouseTeclado(true);
                m_informacaoDigitada = true;
            } else if (opcoes.size() == 1) {
                // A single option leaves nothing to choose and is sent back without a dialog.
                resposta = opcoes.first();
            } else if (opcoes.size() == 2 && opcoes[0] == QLatin1String("Sim") && opcoes[1] == QStringLiteral("Não")) {
                const int r = m_owner.DoExibeMsg(opmYesNo, mensagem);
                if (r == kTEFSim)
                    resposta = QStringLiteral("Sim");
                else if (r == 7)
                    resposta = QStringLiteral("Não");
            } else {
                // Stays -1 when the handler picks nothing. The answer is then empty and the
                // information line is left out of the reply.
                int item = -1;
                m_owner.BloquearMouseTeclado(false);
                OnExibeMenu(mensagem, opcoes, memo, item);
                m_owner.BloquearMouseTeclado(true);
                if (item >= 0 && item < opcoes.size())
                    resposta = opcoes[item];
            }
            // The reply carries the question's own number. Coletando must be set before it is
            // written, so that the collection name is used and SequencialBase stays as it was.
            const int sequencial = m_resp2.Sequencial();
            m_req2.Limpar();
            m_req2.Coletando = true;
            m_req2.SetSequencial(sequencial);
            if (!resposta.isEmpty()) {
                // Numeric answers are rewritten with a decimal point: "12,50" goes out as 12.5.
                if (tipo == QLatin1Char('N'))
                    m_req2.GravaValor(kColetaInformacao, numero(resposta));
                else
                    m_req2.GravaTexto(kColetaInformacao, resposta);
                // Kept under the question's number for the confirmation texts.
                respostas.insert(sequencial, resposta);
            }
            if (m_cancelamentoEmCurso && !confirmado && mensagem.toUpper() == QLatin1String("VALOR CANCELAMENTO")) {
                confirmar(QStringLiteral("Data da Venda: ") + respostas.value(3) + QStringLiteral("\r\nValor da Venda: ")
                          + respostas.value(5) + QStringLiteral("\r\nValor a Cancelar: ") + respostas.value(7)
                          + QStringLiteral("\r\nDocto: ") + respostas.value(4));
                confirmado = true;
            }
            m_req2.SetRetorno(0);
            // Fetches the next block into m_resp2, on which the loop's condition depends.
            transmitirEReceber();
            m_informacaoDigitada = false;
        }
    } catch (...) {
        restaurar();
        throw;
    }
    restaurar();
}

bool TVUVuTEFDVeSPague::pagamento(const QString& Transacao, const QString& Header, const QStringList& Extras,
                                  double Valor, const QString& IndiceECF, const QString& Documento)
{
    // The value is checked before anything reaches the client. On success the session is left open
    // for the confirmation or undo to close; a code above 1 closes it here and shows the client's
    // message.
    VerificarTransacaoPagamento(Valor);
    int codigo = executarTransacao(Transacao, Header, Extras, Documento, Valor);
    if (codigo < 2)
        codigo = obtemRetorno();
    if (codigo > 1) {
        FinalizarRequisicao();
        return false;
    }
    return ProcessarRespostaPagamento(IndiceECF, Valor);
}

void TVUVuTEFDVeSPague::finalizacaoVeSPague(const QString& Finalizacao, int Retorno)
{
    m_req2.NovoServico(QStringLiteral("executar"));
    m_req2.GravaTexto(QStringLiteral("transacao"), Finalizacao.section(QLatin1Char('|'), 0, 0));
    m_req2.SetRetorno(Retorno);
    // Must follow NovoServico, which has just given the request a new number; the client needs the
    // original one. From a text ending in "|8" the part before the bar is the transaction and 8
    // the number. Code 0 confirms, 9 undoes.
    m_req2.SetSequencial(Finalizacao.section(QLatin1Char('|'), 1).toInt());
    transmitirEReceber();
}

// ---- answers -----------------------------------------------------------------------------------------------------------

void TVUVuTEFDVeSPague::ProcessarResposta()
{
    VerificarIniciouRequisicao();
    GravaLog(Name() + QStringLiteral(" ProcessarResposta: ") + m_req.Header);
    m_owner.SetEstadoResp(respProcessando);
    if (m_resp->QtdLinhasComprovante <= 0) {
        if (!m_resp->TextoEspecialOperador.isEmpty())
            m_owner.DoExibeMsg(opmOK, m_resp->TextoEspecialOperador);
        FinalizarRequisicao();
        return;
    }
    // Printed and confirmed on its own: the cards already pending in the sale stay pending.
    TVUVuTEFDRespostasPendentes impressa;
    // A copy, so the handler below gets the answer as it was before confirming and printing.
    impressa.Add(m_resp->Clonar());
    // Cancellations are confirmed before their voucher is printed; the other operations that get
    // here send no confirmation from this method.
    if (m_cancelamentoEmCurso)
        CNF(m_resp->Rede, m_resp->NSU, m_resp->Finalizacao, m_resp->DocumentoVinculado);
    ImprimirRelatorio();
    SalvarArquivoBackup = true;
    if (m_owner.OnDepoisConfirmarTransacoes)
        m_owner.OnDepoisConfirmarTransacoes(impressa);
}

bool TVUVuTEFDVeSPague::ProcessarRespostaPagamento(const QString& IndiceECF, double Valor)
{
    return pagamentoSemArquivo(IndiceECF, Valor);
}

// ---- life --------------------------------------------------------------------------------------------------------------

void TVUVuTEFDVeSPague::Inicializar()
{
    if (m_inicializado)
        return;
    // Both handlers are demanded up front because coletarDados and ADM call them without testing.
    if (!OnExibeMenu)
        throw EVUVuTEFDErro(QStringLiteral("Evento \"OnExibeMenu\" não programado"));
    if (!OnObtemCampo)
        throw EVUVuTEFDErro(QStringLiteral("Evento \"OnObtemCampo\" não programado"));
    int codigo = conectar();
    // Only a refused connection suggests that the client is not running. It is started and tried
    // up to ten times, a second apart; any other code ends the attempts.
    if (codigo == 10061 && AutoAtivarGP && !GPExeName().isEmpty() && !GPExeParams.trimmed().isEmpty()) {
        AtivarGP();
        for (int n = 0; n < 10 && codigo == 10061; ++n) {
            m_owner.Dormir(1000);
            GravaLog(QStringLiteral("Tentativa de conexão ") + QString::number(n));
            desconectar();
            codigo = conectar();
        }
    }
    if (codigo != 0)
        throw EVUVuTEFDErro(QStringLiteral("Erro ao conectar no V&SPague\r\nEndereço: ") + EnderecoIP
                            + QStringLiteral("\r\nPorta: ") + Porta + QStringLiteral("\r\nErro: ")
                            + QString::number(codigo) + QLatin1Char('-') + erroSocket());
    GravaLog(Name() + QStringLiteral(" Inicializado VeSPague"));
    // The connection is new, so no session can be open; the flag must say so or IniciarSessao
    // would do nothing.
    m_sessaoFinalizada = true;
    IniciarSessao();
    // Done before m_inicializado is set. If it throws, the driver counts as not started and the
    // next call connects afresh.
    VerificarTransacoesPendentesClass(true);
    m_inicializado = true;
}

void TVUVuTEFDVeSPague::DesInicializar()
{
    // No "finalizar" is sent; the connection is cut and the session simply marked as closed.
    desconectar();
    m_sessaoFinalizada = true;
    TVUVuTEFDClass::DesInicializar();
}

void TVUVuTEFDVeSPague::VerificaAtivo()
{
    // The first operation starts the driver by itself; later ones use the base's check.
    if (m_inicializado)
        TVUVuTEFDClass::VerificaAtivo();
    else
        Inicializar();
}

void TVUVuTEFDVeSPague::AtivarGP()
{
    if (GPExeName().isEmpty())
        throw EVUVuTEFDErro(QStringLiteral("Linha de comando de execuçao do V&SPague Cliente não definida"));
    if (GPExeParams.trimmed().isEmpty())
        throw EVUVuTEFDErro(QStringLiteral("Parametros de Execução para o V&SPague Cliente não informados\r\n"
                                           "Especifique: IPSerividor Porta  Exemplo:\r\n200.111.222.333 65432"));
    GravaLog(QStringLiteral("Ativando V&SPague Client: ") + GPExeName() + QLatin1Char(' ') + GPExeParams);
    // Each word becomes one argument, and repeated spaces add no empty ones.
    QProcess::startDetached(GPExeName(), GPExeParams.split(QLatin1Char(' '), Qt::SkipEmptyParts));
    m_owner.Dormir(2000);
    m_owner.RestaurarFocoAplicacao();
}

void TVUVuTEFDVeSPague::VerificarTransacoesPendentesClass(bool)
{
    // Stands when the state cannot be read. 'O' is among the states below that undo, so an unknown
    // state leads to cancelling and not to confirming.
    QChar e = QLatin1Char('O');
    try {
        e = m_owner.EstadoECF();
    } catch (const std::exception&) {
    }
    if (QStringLiteral("NOPV").contains(e)) {
        if (!ArquivosBackup().isEmpty()) {
            m_owner.DoExibeMsg(opmOK, QStringLiteral("Há pelo menos uma transação PENDENTE.\r\nFavor realizar o "
                                                     "DESFAZIMENTO no menu Administrativo -> pedende.\r\nCancelar o cupom fiscal!"));
            CancelarTransacoesPendentesClass();
        }
    } else {
        // In any other state the sale is taken as complete: pending transactions are confirmed and
        // their vouchers printed again.
        ConfirmarEReimprimirTransacoesPendentes();
    }
}

// ---- the operations ----------------------------------------------------------------------------------------------------

void TVUVuTEFDVeSPague::ATV()
{
    // Opening and closing a session shows that the client answers; if it fails to, the exception
    // reaches the caller.
    IniciarSessao();
    FinalizarSessao();
}

bool TVUVuTEFDVeSPague::ADM()
{
    QString transacao = TransacaoADM.trimmed();
    // Without a fixed transaction the client is asked for its list, and the operator chooses from
    // it. Entries beginning with "Cartao" or "Cheque" are left out. If nothing is chosen, the
    // method returns true without running a transaction.
    if (transacao.isEmpty()) {
        IniciarSessao();
        m_req2.NovoServico(QStringLiteral("consultar"));
        transmitirEReceber();
        if (m_resp2.Retorno() == 1) {
            QStringList entradas;
            for (const QString& t : m_resp2.ValorLista(QStringLiteral("transacao")))
                if (!QStringLiteral("Cartao|Cheque").contains(t.left(6)))
                    entradas << t;
            entradas.sort();
            int item = -1;
            m_owner.BloquearMouseTeclado(false);
            OnExibeMenu(QStringLiteral("Escolha a Transação"), entradas, {}, item);
            if (item >= 0 && item < entradas.size())
                transacao = entradas[item];
        }
    }
    if (transacao.isEmpty())
        return true;
    int codigo = executarTransacao(transacao, QStringLiteral("ADM"), m_req.Conteudo.Linhas(), {}, 0);
    if (codigo < 2)
        codigo = obtemRetorno();
    ProcessarResposta();
    // Has no effect when ProcessarResposta has already closed the session, which it does for an
    // answer without a voucher.
    FinalizarSessao();
    return codigo < 2;
}

bool TVUVuTEFDVeSPague::CRT(double Valor, const QString& IndiceECF, const QString& DocumentoVinculado, int)
{
    // The Pix choice replaces the configured card transaction. executarTransacao adds the zero
    // adjustment field only when the name equals TransacaoCRT.
    const QString transacao = TransacaoPix.compare(QLatin1String("digital pagar"), Qt::CaseInsensitive) == 0
                                  ? QStringLiteral("Digital Pagar")
                                  : TransacaoCRT;
    return pagamento(transacao, QStringLiteral("CRT"), m_req.Conteudo.Linhas(), Valor, IndiceECF, DocumentoVinculado);
}

bool TVUVuTEFDVeSPague::CHQ(double Valor, const QString& IndiceECF, const QString& DocumentoVinculado,
                            const TVUVuTEFDCheque&)
{
    return pagamento(TransacaoCHQ, QStringLiteral("CHQ"), {}, Valor, IndiceECF, DocumentoVinculado);
}

bool TVUVuTEFDVeSPague::CNC(const QString&, const QString& NSU, const QDateTime& DataHoraTransacao, double Valor,
                            const QString&)
{
    QStringList linhas = m_req.Conteudo.Linhas();
    // Number and date are sent only when given; a date up to the one compared below counts as not
    // given.
    if (!NSU.trimmed().isEmpty())
        linhas << QStringLiteral("transacao_nsu = \"") + NSU.trimmed() + QLatin1Char('"');
    if (DataHoraTransacao.isValid() && DataHoraTransacao.date() > QDate(1899, 12, 30))
        linhas << QStringLiteral("transacao_data = \"") + DataHoraTransacao.toString(QStringLiteral("dd/MM/yyyy"))
                      + QLatin1Char('"');
    int codigo = executarTransacao(TransacaoCNC, QStringLiteral("CNC"), linhas, {}, Valor);
    if (codigo < 2)
        codigo = obtemRetorno();
    ProcessarResposta();
    return codigo < 2;
}

void TVUVuTEFDVeSPague::CNF(const QString&, const QString& NSU, const QString& Finalizacao, const QString&)
{
    // A text without '|' has nothing left to confirm at the client, and only the closing below may
    // remain.
    if (Finalizacao.contains(QLatin1Char('|')))
        finalizacaoVeSPague(Finalizacao, 0);
    const TVUVuTEFDRespostasPendentes& p = m_owner.RespostasPendentes();
    // The session stays open until the last pending card. With three cards, the first two send
    // just their confirmation and the third, whose NSU matches the last entry, also closes.
    if (p.Count() <= 1 || p[p.Count() - 1]->NSU == NSU)
        FinalizarRequisicao();
}

void TVUVuTEFDVeSPague::NCN(const QString&, const QString& NSU, const QString& Finalizacao, double Valor,
                            const QString&)
{
    if (!Finalizacao.contains(QLatin1Char('|'))) {
        FinalizarRequisicao();
        return;
    }
    try {
        finalizacaoVeSPague(Finalizacao, 9);
    } catch (const EVUVuTEFErro&) {
        // Code 5 means the client did not accept this undo, so the transaction is looked for among
        // its pending ones instead. m_resp2 still holds that answer, as tratarRetorno replaces
        // nothing for this code. Other errors go to the caller.
        if (m_resp2.Retorno() != 5)
            throw;
        DesfazerPendente(NSU, Valor);
        return;
    }
    FinalizarRequisicao();
}

void TVUVuTEFDVeSPague::DesfazerPendente(const QString& NSU, double Valor)
{
    QStringList linhas;
    if (!NSU.trimmed().isEmpty())
        linhas << QStringLiteral("transacao_nsu=\"") + NSU.trimmed() + QLatin1Char('"');
    // Has to be set before executarTransacao, which copies it into the request.
    if (TemPendencias)
        TransacaoOpcao = QStringLiteral("Confirmar");
    int codigo = executarTransacao(TransacaoPendente, QStringLiteral("ADM"), linhas, {}, Valor);
    if (codigo < 2)
        obtemRetorno();
    if (TemPendencias) {
        // Cleared first, because the next call throws when the client had answered 9 and the flag
        // would otherwise stay set.
        TemPendencias = false;
        FinalizarSessaoComMensagem();
    } else {
        ProcessarResposta();
    }
}

} // namespace tavoren
