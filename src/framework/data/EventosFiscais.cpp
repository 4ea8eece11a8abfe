/*
 * Reads and records the fiscal data behind invoices: the operation's settings, numbering, status
 * history, CFOP and NCM checks, access key digits, and the folders and files where entry XML is
 * kept. Nearly all the database work goes through AbrirConsultaValor and ExecutarComando, so a
 * missing row arrives as empty values and not as an error. Routines that check something return an
 * empty text when there is nothing to report and a message for the user otherwise. The state kept
 * between calls is the current operation, held in one process-wide record, the CFOPs remembered by
 * a TCFOPsEntrada, and the pending file of a TXMLEntradaGuardado, which is prepared first and
 * confirmed afterwards.
 */
#include "EventosFiscais.h"

#include "DataSet.h"
#include "CaminhoMenu.h"
#include "EventosConsulta.h"
#include "EventosTexto.h"
#include "Sessao.h"
#include "UnControleTransacao.h"
#include "UnTiposEmissao.h"

#include "platform/DocumentoFiscal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <stdexcept>

namespace tavoren {

namespace {

// The columns in the record's order; the last four are left out of the current operation's load.
const char* const kSQLOperacao =
    "select opnfsta, opnftopnfcod, opnfcpr, opnf_conta_id, opnfgt, opnfgtcode, opnfgtcodi, opnfcfop, opnfcfopcode, "
    "opnfcfopcodi, opnfcfopcodincontricms, opnfesp, opnfcv, opnftrat, opnfcped, opnfpiscofins, opnf_cc_id, "
    "opnftipoemissaonf, opnfnat, opnfestpend, opnf_nao_mov_est, opnfbloqest from opnf where opnfcod = :0";

// Fields are read by position, so a column added to or moved in kSQLOperacao must shift the
// indices here too. An unknown operation raises no error: Codigo still takes the number asked for,
// while texts become '', numbers 0 and flags false. With `completa` false the last four fields
// keep whatever the caller's record already held.
void LerOperacao(int Operacao, RegistroOperacaoFiscal& r, bool completa)
{
    const QVariantList v = AbrirConsultaValor(QString::fromLatin1(kSQLOperacao), Operacao).toList();
    auto texto = [&](int i, int tamanho) { return v.value(i).toString().left(tamanho); };
    auto sim = [&](int i) { return v.value(i).toString() == QLatin1String("S"); };
    auto inteiro = [&](int i) { return v.value(i).toInt(); };
    r.Codigo = Operacao;
    // The status is trimmed before it is cut, so a padded "G " is stored as "G"; the other texts
    // are cut to length but keep their padding.
    r.Status = v.value(0).toString().trimmed().left(2);
    r.Tipo = texto(1, 2);
    r.GeraCPR = sim(2);
    r.Conta = inteiro(3);
    r.UsaGrupoTributacao = sim(4);
    r.GrupoTributacaoDentro = inteiro(5);
    r.GrupoTributacaoFora = inteiro(6);
    r.UsaCFOP = sim(7);
    r.CFOPDentro = inteiro(8);
    r.CFOPFora = inteiro(9);
    r.CFOPNaoContribuinte = inteiro(10);
    r.Especie = texto(11, 2);
    r.CV = sim(12);
    r.Tratamento = texto(13, 2);
    r.CPed = sim(14);
    r.PisCofins = sim(15);
    r.CentroCusto = inteiro(16);
    r.TipoEmissao = ConverterTextoTipoEmissao(v.value(17).toString());
    if (!completa)
        return;
    r.Natureza = texto(18, 2);
    r.EstoquePendente = texto(19, 1);
    r.NaoMovimentaEstoque = texto(20, 1);
    r.BloqueiaEstoque = texto(21, 1);
}

// Accepts the ASCII digits alone, which the digit arithmetic of CalcularDigitoModulo11 relies on.
// An empty text also passes, so callers test the length or emptiness themselves.
bool SoDigitos(const QString& texto)
{
    return std::all_of(texto.begin(), texto.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

} // namespace

// Hands out the record itself, not a copy: what one caller changes, the next one sees. Until an
// operation is loaded it holds the record's initial values.
RegistroOperacaoFiscal& OperacaoFiscalAtual()
{
    static RegistroOperacaoFiscal atual;
    return atual;
}

void CarregarOperacaoFiscal(int Operacao, RegistroOperacaoFiscal& Registro)
{
    LerOperacao(Operacao, Registro, true);
}

// An unknown operation gives false, because its kind is '' and not "NF". The company's setting
// comes last in the condition, so it is queried only for operations that pass the first two tests.
bool OperacaoEmiteNFe(const RegistroOperacaoFiscal& Operacao, int Empresa)
{
    return Operacao.Status.trimmed() != QLatin1String("G") && Operacao.Especie.trimmed() == QLatin1String("NF")
           && ValorConf(QStringLiteral("conf_usa_nfe"), Empresa)
                      .toString()
                      .trimmed()
                  == QLatin1String("S");
}

void CarregarOperacaoFiscalAtual(int Operacao)
{
    // Loaded into a new record and assigned at the end: a failing query leaves the current
    // operation as it was, and the four fields not loaded return to their initial values instead
    // of keeping those of the previous operation.
    RegistroOperacaoFiscal r;
    LerOperacao(Operacao, r, false);
    OperacaoFiscalAtual() = r;
}

// Checks the form alone, not whether the code exists in a table: "01012100" passes, while
// "0101.21.00" fails on its length of 10 and a code with a blank in it fails on the digits.
bool NCMValido(const QString& NCM)
{
    return NCM.size() == 8 && SoDigitos(NCM);
}

QString MotivoEmitenteIncompleto(int Empresa, const QString& Documento)
{
    return MotivoEmitenteIncompleto(dbkuo(), Empresa, Documento);
}

// Gathers everything that is missing before answering, so the user can complete the register in
// one go; '' means nothing is missing. A company without a row reads as one with blank fields and
// is reported, not skipped.
QString MotivoEmitenteIncompleto(TDatabase& Banco, int Empresa, const QString& Documento)
{
    // The last column is true only when the municipality code is above zero and exists in mun, so
    // a code pointing nowhere counts as missing.
    const QVariantList e =
        AbrirConsultaValor(Banco, QStringLiteral("select coalesce(pardes, ''), coalesce(parcnpjcpf, ''), coalesce(parierg, ''), "
                                          "coalesce(parrua, ''), coalesce(parbai, ''), coalesce(parmuncod, 0) > 0 and "
                                          "exists (select 1 from mun where muncod = parmuncod) from par where parcod = :0"),
                           Empresa)
            .toList();
    const QString documento = e.value(1).toString().trimmed();
    const QString digitos = ExtrairDigitos(documento);
    QStringList faltas;
    // Validity is judged on the digits, so punctuation in the register does no harm, and a CPF is
    // accepted as well as a CNPJ. The message shows the document as it was typed, or asks for one
    // when the field is blank.
    if (!documento::cnpjValido(digitos) && !documento::cpfValido(digitos))
        faltas << (documento.isEmpty() ? QStringLiteral("o CNPJ")
                                       : QStringLiteral("um CNPJ válido (está \"%1\")").arg(documento));
    if (e.value(2).toString().trimmed().isEmpty())
        faltas << QStringLiteral("a inscrição estadual");
    if (e.value(3).toString().trimmed().isEmpty())
        faltas << QStringLiteral("o endereço");
    if (e.value(4).toString().trimmed().isEmpty())
        faltas << QStringLiteral("o bairro");
    if (!e.value(5).toBool())
        faltas << QStringLiteral("o município");
    if (faltas.isEmpty())
        return {};
    // Joins with commas and a final " e ": one item stands alone, two give "o endereço e o
    // bairro", three give "o endereço, o bairro e o município". The verb follows the count,
    // "falta" or "faltam".
    const QString lista = faltas.size() == 1 ? faltas.first()
                                             : faltas.mid(0, faltas.size() - 1).join(QStringLiteral(", "))
                                                   + QStringLiteral(" e ") + faltas.last();
    const QString onde = OndeInformar(QStringLiteral("formemp"));
    // The texts go in through a single multi-argument arg call, so a "%1" inside a company's name
    // or document is not taken for a marker.
    return QStringLiteral("A empresa %1 - %2 não pode emitir %3 que a SEFAZ autorize: falta%4 %5. Complete o "
                          "cadastro da empresa%6.")
        .arg(Empresa)
        .arg(e.value(0).toString().trimmed(), Documento, faltas.size() == 1 ? QString() : QStringLiteral("m"), lista,
             onde.isEmpty() ? QString() : QStringLiteral(" em ") + onde);
}

// Lists the products of the selected orders whose NCM is malformed; '' when none is, or when the
// company's setting is not "S". With `Log` the lines are appended there and the result is just
// "erro"; without it the result carries the lines, each preceded by "\r\n", the first included.
QString ValidarNCMProdutosPedido(const QString& Condicao, const QVariantList& Valores, QStringList* Log)
{
    if (AbrirConsultaValor(QStringLiteral("select conf_valida_pv_nfe from conf where confempparcod =:0 "),
                           Sessao().Empresa)
            .toString()
        != QLatin1String("S"))
        return QString();
    // The company takes :0, so the markers in `Condicao` start at :1 and `Valores` must follow
    // their order. `Condicao` is placed after the where clause's first test and has to begin with
    // its own "and".
    QVariantList parametros{Sessao().Empresa};
    parametros += Valores;
    // The grouping yields one row per product, however many order items carry it.
    TQuery q(QStringLiteral("select procod, proncm, prodes from pv "
                            "join opnf on opnfcod = pvopnfcod and opnfsta in ('GC','C') "
                            "join pvi on pvcod = pvipvcod and pvipvempparcod = pvempparcod "
                            "join pro on procod = pviprocod "
                            "join uve on uveprocod = pviprocod and uvecod = pviuvecod "
                            "where pvempparcod =:0 ")
             + Condicao + QStringLiteral(" group by procod, proncm, prodes order by procod"));
    q.Open(parametros);
    QString resultado;
    for (q.First(); !q.Eof(); q.Next()) {
        const QString ncm = q["proncm"].AsString();
        if (NCMValido(ncm))
            continue;
        const QStringList linhas{QStringLiteral("Produto: ") + q["procod"].AsString() + QStringLiteral(" - ")
                                     + q["prodes"].AsString(),
                                 QStringLiteral("Erro código NCM: ") + ncm};
        if (Log) {
            *Log << linhas;
            resultado = QStringLiteral("erro");
        } else {
            for (const QString& l : linhas)
                resultado += QStringLiteral("\r\n") + l;
        }
    }
    return resultado;
}

NumeroSerieNota ProximoNumeroSerieNota(int Empresa, int Operacao)
{
    // "<number>;<series>", the series trimmed by the function.
    const QString texto =
        AbrirConsultaValor(QStringLiteral("select f_elseqserie(:0,:1)"), QVariantList{Empresa, Operacao}).toString();
    // "125;1" gives number 125 and series "1"; the series is everything after the first ';'. An
    // empty answer gives 0 and ''.
    return {texto.section(u';', 0, 0).toInt(), texto.section(u';', 1)};
}

NumeracaoLayoutNota ProximoNumeroLayoutNota(TDatabase& Banco, int Empresa, int Operacao)
{
    const QVariantList v =
        AbrirConsultaValor(Banco, QStringLiteral("select empresa,layout,numero,serie from f_seqnf(:0,:1)"),
                           QVariantList{Empresa, Operacao})
            .toList();
    return {v.value(0).toInt(), v.value(1).toInt(), v.value(2).toInt(), v.value(3).toString()};
}

void GravarSequenciaLayoutNota(TDatabase& Banco, int Empresa, int Layout, int Numero, const QString& Serie, bool Novo,
                               int Lido)
{
    ExecutarComando(Banco, QStringLiteral("select f_gravar_seqnf(:0,:1,:2,cast(:3 as text),:4,:5)"),
                    QVariantList{Empresa, Layout, Numero, Serie, Novo, Lido});
}

QString StatusNota(const QVariant& Nota) { return StatusNota(dbkuo(), Nota); }

QString StatusNota(TDatabase& Banco, const QVariant& Nota)
{
    return AbrirConsultaValor(Banco, QStringLiteral("select nfsta from nf where nfcod = :0"), Nota).toString().trimmed();
}

// The row stays locked until the transaction on `Banco` ends, so the status read here cannot be
// changed by another connection before the caller acts on it. That holds only inside an open
// transaction; an unknown note gives '' and locks nothing.
QString TravarStatusNota(TDatabase& Banco, const QVariant& Nota)
{
    return AbrirConsultaValor(Banco, QStringLiteral("select nfsta from nf where nfcod = :0 for update"), Nota)
        .toString()
        .trimmed();
}

QString ObservacaoNota(const QVariant& Nota)
{
    return AbrirConsultaValor(QStringLiteral("select nfobs from nf where nfcod = :0"), Nota).toString();
}

// The row is kept and only its status changes. A note that belongs to another company matches
// nothing, and no error tells the caller so.
void MarcarNotaExcluida(TDatabase& Banco, const QVariant& Nota, const QVariant& Empresa)
{
    ExecutarComando(Banco, QStringLiteral("update nf set nfsta = 'EX' where nfcod = :0 and nfempparcod = :1"),
                    QVariantList{Nota, Empresa});
}

void GravarObservacaoNota(TDatabase& Banco, const QVariant& Nota, const QString& Observacao)
{
    ExecutarComando(Banco, QStringLiteral("update nf set nfobs = :0 where nfcod = :1"), QVariantList{Observacao, Nota});
}

void RegistrarStatusNotaFiscal(int Numero, const QString& Serie, int Parceiro, const QDateTime& DataHora,
                               const QString& Observacao, const QString& Status)
{
    // Runs on the connection of TControleTransacao rather than on dbkuo, with the logged company
    // and user.
    RegistrarStatusNotaFiscal(TControleTransacao::ObterDatabase(), Sessao().Empresa, Sessao().Usuario, Numero, Serie,
                              Parceiro, DataHora, Observacao, Status);
}

void RegistrarStatusNotaFiscal(TDatabase& Banco, int Empresa, int Usuario, int Numero, const QString& Serie,
                               int Parceiro, const QDateTime& DataHora, const QString& Observacao,
                               const QString& Status)
{
    // The lock, the closing and the new entry share one transaction, since the advisory lock is
    // released when it ends. Two invoices whose keys happen to hash alike merely wait for each
    // other.
    TControleTransacao::Executar(Banco, [&] {
        // Stations recording the same invoice take turns, so each one ends the entry the other opened.
        ExecutarComando(Banco, QStringLiteral("select pg_advisory_xact_lock(hashtext('nfs'), hashtext(:0))"),
                        QStringLiteral("%1/%2/%3/%4").arg(Empresa).arg(Parceiro).arg(Numero).arg(Serie));
        // Must come before the insert, whose row has no end time yet and would be closed at once
        // by this condition. The same moment ends the old entry and starts the new one: status A
        // recorded at 10:00 and B at 11:00 leave A ending at 11:00 and B open from 11:00.
        ExecutarComando(Banco,
                        QStringLiteral("update nfs set nfsdhf =:0 where nfsnfempparcod =:1 and nfsnfparcod =:2 and "
                                       "nfsnfnum = :3 and nfsnfserie =:4 and nfsdhf is null "),
                        QVariantList{DataHora, Empresa, Parceiro, Numero, Serie});
        // Two columns hold party codes: nfsnfparcod is the invoice's party, nfsparcod the user who
        // recorded the status.
        ExecutarComando(Banco,
                        QStringLiteral("Insert into nfs (nfsnfempparcod,nfsnfparcod,nfsnfnum,nfsnfserie,nfsnfsta,nfsdhi,"
                                       "nfsobs,nfsparcod) values (:0,:1,:2,:3,:4,:5,:6,:7)"),
                        QVariantList{Empresa, Parceiro, Numero, Serie, Status, DataHora, Observacao, Usuario});
    });
}

// Weights run from 2 to 9 starting at the rightmost digit and then begin again at 2. For "123" the
// sum is 3*2 + 2*3 + 1*4 = 16, the remainder 5 and the digit 6. Blank text or text with anything
// but digits gives ''.
QString CalcularDigitoModulo11(const QString& Digitos)
{
    const QString t = Digitos.trimmed();
    if (t.isEmpty() || !SoDigitos(t))
        return QString();
    int soma = 0, peso = 2;
    for (qsizetype i = t.size() - 1; i >= 0; --i) {
        soma += (t[i].unicode() - u'0') * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    const int resto = soma % 11;
    // Remainders 0 and 1 would give 11 and 10, which do not fit one digit, so both become 0.
    return QString::number(resto < 2 ? 0 : 11 - resto);
}

// The first 43 digits are summed and the result compared with the 44th. Keys with spaces or a
// prefix are refused; the caller has to strip them beforehand.
bool ConferirDigitoChaveAcesso(const QString& Chave)
{
    return Chave.size() == 44 && SoDigitos(Chave) && CalcularDigitoModulo11(Chave.left(43)) == Chave.right(1);
}

// Returns '' both when the CFOP fits and when it cannot be judged, as with a state left blank. For
// 5102 with the company in SP and the party in RJ, the operation is 0 and the place 1, so the
// message asks for a CFOP starting with 5 + 1 = 6. `Entrada` affects the wording alone; the
// suggested digit follows the CFOP's own group, 1 to 3 or 5 to 7.
QString ConferirCFOPEstado(int CFOP, bool Entrada, const QString& EstadoEmpresa, const QString& EstadoParceiro)
{
    const QString empresa = EstadoEmpresa.trimmed().toUpper(), parceiro = EstadoParceiro.trimmed().toUpper();
    if (CFOP <= 0 || empresa.isEmpty() || parceiro.isEmpty())
        return QString();
    // Where the party is: 0 inside the company's state, 1 in another, 2 abroad; and what the CFOP's first digit says.
    const int onde = parceiro == QLatin1String("EX") ? 2 : parceiro == empresa ? 0 : 1;
    const int primeiro = QString::number(CFOP).left(1).toInt();
    // The final 2 is meant for 3 and 7 but also catches 0, 4, 8 and 9, which the next test lets
    // through before the value is used.
    const int operacao = primeiro == 1 || primeiro == 5 ? 0 : primeiro == 2 || primeiro == 6 ? 1 : 2;
    // An operation between states with a party abroad is let through, as the authority lets it.
    if (operacao == onde || (operacao == 1 && onde == 2) || primeiro < 1 || primeiro > 7 || primeiro == 4)
        return QString();
    static const char* const kOperacao[] = {"dentro do estado", "com outro estado", "com o exterior"};
    const QString parte = Entrada ? QStringLiteral("o remetente") : QStringLiteral("o destinatário");
    const QString lugar = onde == 2 ? QStringLiteral("está no exterior")
                          : onde == 0 ? QStringLiteral("está no estado da empresa (%1)").arg(empresa)
                                      : QStringLiteral("está em %1 e a empresa em %2").arg(parceiro, empresa);
    return QStringLiteral("O CFOP %1 é de operação %2, mas %3 %4: informe um CFOP iniciado por %5.")
        .arg(CFOP)
        .arg(QString::fromUtf8(kOperacao[operacao]), parte, lugar)
        .arg((primeiro <= 3 ? 1 : 5) + onde);
}

QString ConferirCFOPEstadoParceiro(TDatabase& Banco, int CFOP, bool Entrada, int Empresa, int Parceiro)
{
    // Two subqueries instead of a join, so one row comes back even when either party or its
    // municipality is missing; that state is then '' and the check is skipped.
    const QVariantList estados =
        AbrirConsultaValor(Banco,
                           QStringLiteral("select (select munufsigla from par join mun on muncod = parmuncod where "
                                          "parcod = :0), (select munufsigla from par join mun on muncod = parmuncod "
                                          "where parcod = :1)"),
                           QVariantList{Empresa, Parceiro})
            .toList();
    return ConferirCFOPEstado(CFOP, Entrada, estados.value(0).toString(), estados.value(1).toString());
}

// Answers the path itself when the folder exists or could be created with its parents, and '' for
// an empty path or a failure, so callers test the result for emptiness.
QString GarantirPasta(const QString& Caminho)
{
    if (Caminho.isEmpty())
        return QString();
    if (QFileInfo(Caminho).isDir() || QDir().mkpath(Caminho))
        return Caminho;
    return QString();
}

QString NomeMes(int Mes)
{
    static const char* const nomes[] = {"Janeiro", "Fevereiro", "Março",    "Abril",   "Maio",     "Junho",
                                        "Julho",   "Agosto",    "Setembro", "Outubro", "Novembro", "Dezembro"};
    return Mes >= 1 && Mes <= 12 ? QString::fromUtf8(nomes[Mes - 1]) : QString();
}

// Creates the folders as it goes, so asking for the path already changes the disk. With the
// setting "C:\dados\", company 1 and a date in March, the result is C:/dados/XML_AUTOMATICO/1/,
// then the four-digit year, then Março/ENTRADAS. An empty setting, or a level that cannot be
// created, gives ''.
QString ObterPastaXMLEntradas(const QDate& Data)
{
    QString pasta = ValorConf(QStringLiteral("confdirinst"))
                        .toString()
                        .trimmed();
    pasta.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // The size test keeps a lone "/" from being emptied, which would read as no folder configured.
    while (pasta.size() > 1 && pasta.endsWith(QLatin1Char('/')))
        pasta.chop(1);
    if (pasta.isEmpty())
        return QString();
    for (const QString& nivel : {QStringLiteral("XML_AUTOMATICO"), QString::number(Sessao().Empresa),
                                 QString::number(Data.year()).rightJustified(4, u'0'), NomeMes(Data.month()),
                                 QStringLiteral("ENTRADAS")}) {
        pasta = GarantirPasta(pasta + QLatin1Char('/') + nivel);
        if (pasta.isEmpty())
            return QString();
    }
    return pasta;
}

// 0 means that no reverse CFOP is registered for this company and supplier; a CFOP text that is
// not a plain integer is looked up as 0.
int ObterCFOPEntrada(int Empresa, int Fornecedor, const QString& CFOP)
{
    return AbrirConsultaValor(QStringLiteral("select cfoprevcfopcodreverso from cfop_reverso where cfoprevempparcod =:0 "
                                             "and cfoprevforparcod =:1 and cfoprevcfopcod =:2 "),
                              QVariantList{Empresa, Fornecedor, CFOP.toInt()})
        .toInt();
}

// Each combination is queried once and a 0 is remembered as well, so an unregistered CFOP does not
// go back to the server for every item. Changes made to the table afterwards are not seen by this
// object.
int TCFOPsEntrada::Obter(int Empresa, int Fornecedor, const QString& CFOP)
{
    const auto chave = std::make_tuple(Empresa, Fornecedor, CFOP);
    auto i = m_cfops.find(chave);
    if (i == m_cfops.end())
        i = m_cfops.emplace(chave, ObterCFOPEntrada(Empresa, Fornecedor, CFOP)).first;
    return i->second;
}

// Prepares and confirms in one call, turning the exception of Preparar into a returned message. ''
// also covers the case where there is no folder to save in.
QString GuardarXMLEntrada(const QDate& Emissao, const QString& IdNFe, const QByteArray& Bytes)
{
    TXMLEntradaGuardado arquivo(Emissao, IdNFe, Bytes);
    try {
        arquivo.Preparar();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    return arquivo.Confirmar();
}

TXMLEntradaGuardado::TXMLEntradaGuardado(const QDate& Emissao, const QString& IdNFe, const QByteArray& Bytes)
    : m_emissao(Emissao), m_id(IdNFe), m_bytes(Bytes)
{
}

// Not confirmed: QSaveFile removes its temporary file.
TXMLEntradaGuardado::~TXMLEntradaGuardado() = default;

// Writes the whole content to a temporary file, so that a full disk or a refused folder shows up
// here, while the caller can still give up, and little more than the rename is left for Confirmar.
// Without a folder it returns quietly and Confirmar then has nothing to do.
void TXMLEntradaGuardado::Preparar()
{
    // Preparing again drops the earlier pending file, and its temporary file with it.
    m_arquivo.reset();
    const QString pasta = ObterPastaXMLEntradas(m_emissao);
    if (pasta.isEmpty())
        return;
    auto f = std::make_unique<QSaveFile>(QDir(pasta).filePath(ExtrairDigitos(m_id) + QStringLiteral("-nfe.xml")));
    // The kept name is only ever reached by the rename: a save that dies half-way leaves no part of a file there.
    f->setDirectWriteFallback(false);
    // A short write counts as a failure, and the flush brings out errors that would otherwise stay
    // hidden in the buffer.
    if (!f->open(QIODevice::WriteOnly) || f->write(m_bytes) != m_bytes.size() || !f->flush())
        throw std::runtime_error((QStringLiteral("O XML da nota não foi guardado em ") + f->fileName()
                                  + QStringLiteral(": ") + f->errorString())
                                     .toStdString());
    // Kept only after every step has succeeded: when the exception above is thrown, the local
    // pointer discards the temporary file and nothing is left to confirm.
    m_arquivo = std::move(f);
}

// Puts the file under its final name, replacing one already there. A failure comes back as text
// and not as an exception; '' means saved, or nothing prepared.
QString TXMLEntradaGuardado::Confirmar()
{
    if (!m_arquivo)
        return QString();
    // Taken out of the member, so a second call finds nothing and returns ''. The local pointer
    // keeps the object alive long enough to read its name and error after a failed commit.
    const std::unique_ptr<QSaveFile> f = std::move(m_arquivo);
    if (f->commit())
        return QString();
    return QStringLiteral("O XML da nota não foi guardado em ") + f->fileName() + QStringLiteral(": ") + f->errorString();
}

// The markers all read :0 but are bound by position, so the order of the value list decides which
// argument each one fills, the logged company being the last. The outer statement must expose
// procod; as a left join, it keeps products without a promotion, with null promotion columns.
TTrechoSQL MontarJoinPromocao(const QString& Canal, int PlanoPagamento, int Cliente, int Representante)
{
    return TTrechoSQL(QStringLiteral(" left join f_retorna_left_join_promocao(cast(:0 as text),cast(:0 as integer),"
                                     "cast(:0 as integer),cast(:0 as integer),cast(:0 as integer)) as (popprocod "
                                     "integer ,popcod integer,popprioridade integer ,valor_promo numeric,popdescricao "
                                     "varchar(254),pop_tipo integer) on procod = popprocod "),
                      QVariantList{Canal, PlanoPagamento, Cliente, Representante, Sessao().Empresa});
}

} // namespace tavoren
