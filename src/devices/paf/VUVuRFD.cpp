/*
 * Keeps a journal of what a fiscal printer issues, in text files under one folder per serial
 * number. Ativar must run first: it derives the folders, loads the settings and picks up a coupon
 * left in cupom.ini. The sale methods change m_cupom and rewrite cupom.ini after each step;
 * FecharCupom later turns that coupon into hashed lines in the log files and deletes cupom.ini.
 * SetDiaMov derives the names of the day's files, and either ReducaoZ or a day change seen by
 * VerificaNovoDia leads to GerarArquivoRFD.
 */
#include "VUVuRFD.h"

#include "ChavesPAF.h"
#include "RegistrosRFD.h"
#include "devices/VUVuECFClass.h"
#include "devices/devicelayer/RelogioDispositivo.h"
#include "devices/devicelayer/VUVuUtil.h"
#include "framework/data/PastaPrograma.h"
#include "platform/FileUtil.h"
#include "platform/IniFile.h"

#include <QDir>
#include <QFile>

namespace tavoren {

using namespace rfd;

namespace {

// Index 0 gives "Item_Cupom000" and 12 gives "Item_Cupom012"; payments use two digits, as in
// "Pagamento_Cupom00". Gravar and Carregar share these helpers, so the sections written are the
// ones looked up.
QString secaoItem(int i) { return QStringLiteral("Item_Cupom%1").arg(i, 3, 10, QLatin1Char('0')); }
QString secaoPagamento(int i) { return QStringLiteral("Pagamento_Cupom%1").arg(i, 2, 10, QLatin1Char('0')); }

// Accepts either case and returns the capital letter; another character throws. Classe serves the
// error message alone.
QChar simNao(QChar Valor, const char* Classe)
{
    const QChar v = Valor.toUpper();
    if (v != u'S' && v != u'N')
        throw EVUVuRFD(QStringLiteral("Valores válidos para %1.Cancelado, \"S\" ou \"N\"").arg(QLatin1String(Classe)));
    return v;
}

QString texto(QChar c) { return QString(c); }
// A missing or empty setting gives padrao; of a longer text the first character counts.
QChar letra(const QString& t, QChar padrao) { return t.isEmpty() ? padrao : t[0]; }

} // namespace

void TVUVuRFDItemCupom::SetCancelado(QChar Valor) { m_cancelado = simNao(Valor, "TVUVuRFDItemCupom"); }
void TVUVuRFDCupom::SetCancelado(QChar Valor) { m_cancelado = simNao(Valor, "TVUVuRFDE14"); }

void TVUVuRFDCupom::Limpar()
{
    // The whole object is replaced by a new one, so the path is carried across by hand. Without it
    // the next Gravar would have no file to write to.
    const QString arquivo = Arquivo;
    *this = TVUVuRFDCupom();
    Arquivo = arquivo;
}

void TVUVuRFDCupom::Gravar() const
{
    // Written whole: the sections of a longer earlier state go with the old file.
    IniFile ini = IniFile::fromText({});
    const QString c = QStringLiteral("Cupom");
    ini.writeInteger(c, QStringLiteral("CCF"), CCF);
    ini.writeInteger(c, QStringLiteral("COO"), COO);
    ini.writeString(c, QStringLiteral("SubTotal"), Numero(SubTotal));
    ini.writeString(c, QStringLiteral("Desconto"), Numero(Desconto));
    // An invalid date is written as an empty text, which Carregar turns back into an invalid date.
    ini.writeString(c, QStringLiteral("DataEmissao"), DataEmissao.toString(QStringLiteral("yyyyMMdd")));
    ini.writeString(c, QStringLiteral("TipoDesconto"), texto(TipoDesconto));
    ini.writeString(c, QStringLiteral("TipoAcrescimo"), texto(TipoAcrescimo));
    ini.writeString(c, QStringLiteral("Acrescimo"), Numero(Acrescimo));
    // The key is "OdemDA" here and in Carregar. The two must stay equal, or the stored value is
    // lost and the default D is read instead.
    ini.writeString(c, QStringLiteral("OdemDA"), texto(OrdemDA));
    ini.writeString(c, QStringLiteral("Cancelado"), texto(m_cancelado));
    ini.writeString(c, QStringLiteral("TotalLiquido"), Numero(TotalLiquido));
    ini.writeString(c, QStringLiteral("NomeConsumidor"), NomeConsumidor);
    ini.writeString(c, QStringLiteral("DoctoConsumidor"), DoctoConsumidor);
    for (size_t i = 0; i < Itens.size(); ++i) {
        const TVUVuRFDItemCupom& it = Itens[i];
        const QString s = secaoItem(int(i));
        ini.writeString(s, QStringLiteral("Codigo"), it.Codigo);
        ini.writeString(s, QStringLiteral("Descricao"), it.Descricao);
        ini.writeString(s, QStringLiteral("Qtd"), Numero(it.Qtd));
        ini.writeString(s, QStringLiteral("ValorUnit"), Numero(it.ValorUnitario));
        ini.writeString(s, QStringLiteral("Aliquota"), it.Aliquota);
        ini.writeString(s, QStringLiteral("Unidade"), it.Unidade);
        ini.writeString(s, QStringLiteral("Desconto"), Numero(it.Desconto));
        ini.writeString(s, QStringLiteral("Acrescimo"), Numero(it.Acrescimo));
        ini.writeString(s, QStringLiteral("Cancelado"), texto(it.Cancelado()));
    }
    for (size_t i = 0; i < Pagamentos.size(); ++i) {
        const QString s = secaoPagamento(int(i));
        ini.writeString(s, QStringLiteral("Descricao"), Pagamentos[i].Descricao);
        ini.writeString(s, QStringLiteral("ValorPago"), Numero(Pagamentos[i].ValorPago));
    }
    QString erro;
    if (!writeFileAtomically(Arquivo, ini.text().toUtf8(), true, &erro))
        throw EVUVuRFD(QStringLiteral("Erro ao gravar o arquivo: ") + Arquivo + QStringLiteral(" - ") + erro);
}

// Rebuilds the coupon from what Gravar wrote. A missing file is no error: the coupon is left blank
// and keeps its path.
void TVUVuRFDCupom::Carregar()
{
    Limpar();
    if (!QFile::exists(Arquivo))
        return;
    const IniFile ini(Arquivo);
    const QString c = QStringLiteral("Cupom");
    auto txt = [&ini](const QString& s, const char* k) { return ini.readString(s, QLatin1String(k)); };
    auto num = [&ini](const QString& s, const char* k) { return LerNumero(ini.readString(s, QLatin1String(k))); };
    CCF = ini.readInteger(c, QStringLiteral("CCF"));
    COO = ini.readInteger(c, QStringLiteral("COO"));
    SubTotal = num(c, "SubTotal");
    Desconto = num(c, "Desconto");
    DataEmissao = QDate::fromString(txt(c, "DataEmissao"), QStringLiteral("yyyyMMdd"));
    TipoDesconto = letra(txt(c, "TipoDesconto"), u'V');
    TipoAcrescimo = letra(txt(c, "TipoAcrescimo"), u'V');
    Acrescimo = num(c, "Acrescimo");
    OrdemDA = letra(txt(c, "OdemDA"), u'D');
    // The setter checks the letter, so a file holding something other than S or N makes the whole
    // load throw, and with it Ativar.
    SetCancelado(letra(txt(c, "Cancelado"), u'N'));
    TotalLiquido = num(c, "TotalLiquido");
    NomeConsumidor = txt(c, "NomeConsumidor");
    DoctoConsumidor = txt(c, "DoctoConsumidor");
    // Sections are read from 0 upwards until one has no Descricao and the lookup returns the
    // marker "*FIM*". With items 000 and 001 the loop stops at i = 2. The numbering must have no
    // gap, since sections after one would not be reached; Gravar numbers them without gaps.
    for (int i = 0;; ++i) {
        const QString s = secaoItem(i);
        if (ini.readString(s, QStringLiteral("Descricao"), QStringLiteral("*FIM*")) == QLatin1String("*FIM*"))
            break;
        TVUVuRFDItemCupom it;
        it.Codigo = txt(s, "Codigo");
        it.Descricao = txt(s, "Descricao");
        it.Qtd = num(s, "Qtd");
        it.ValorUnitario = num(s, "ValorUnit");
        it.Aliquota = txt(s, "Aliquota");
        it.Unidade = txt(s, "Unidade");
        it.Desconto = num(s, "Desconto");
        it.Acrescimo = num(s, "Acrescimo");
        it.SetCancelado(letra(txt(s, "Cancelado"), u'N'));
        Itens.push_back(it);
    }
    for (int i = 0;; ++i) {
        const QString s = secaoPagamento(i);
        if (ini.readString(s, QStringLiteral("Descricao"), QStringLiteral("*FIM*")) == QLatin1String("*FIM*"))
            break;
        Pagamentos.push_back({txt(s, "Descricao"), num(s, "ValorPago")});
    }
}

// ---- the writer --------------------------------------------------------------------------------------------------

TVUVuRFD::TVUVuRFD() = default;

TVUVuRFD::~TVUVuRFD()
{
    // The test matters because another writer may have taken this one's place at the printer,
    // which must then be left alone. The link is cut so that the printer does not keep a pointer
    // to a destroyed object.
    if (m_ecf && m_ecf->RFD() == this) {
        // An exception leaving a destructor ends the program, so a failing Desativar is swallowed
        // and the link is still cut below.
        try {
            m_ecf->Desativar();
        } catch (...) {
        }
        m_ecf->SetRFD(nullptr);
    }
}

// Keeps both ends of the link in step: the former printer lets go of this writer, if it still
// points here, before the new one receives it. Null just unlinks. The printer is not owned and not
// deleted here.
void TVUVuRFD::SetECF(TVUVuECF* Valor)
{
    if (Valor == m_ecf)
        return;
    if (m_ecf && m_ecf->RFD() == this)
        m_ecf->SetRFD(nullptr);
    m_ecf = Valor;
    if (m_ecf)
        m_ecf->SetRFD(this);
}

QString TVUVuRFD::DirRFD() const
{
    return m_dirRFD.isEmpty() ? ArquivoPastaDados(QStringLiteral("RFD")) : m_dirRFD;
}

void TVUVuRFD::SetDirRFD(const QString& Valor)
{
    // Ativar has already built DirECF and the other paths from this folder, so a change while
    // active would leave them pointing to the old place.
    if (m_ativo)
        throw EVUVuRFD(QStringLiteral("DirRFD não pode ser modificado com o VUVuRFD Ativo"));
    QString v = Valor.trimmed();
    // "dados/RFD//" becomes "dados/RFD", since the callers add their own slash. A lone "/" is
    // kept.
    while (v.size() > 1 && (v.endsWith(u'/') || v.endsWith(u'\\')))
        v.chop(1);
    m_dirRFD = v;
}

// Makes a folder name of eight characters, a dot and up to three more from the end of the serial
// number: "ABC12345678901" gives "12345678.901". A serial number of eight characters or fewer is
// used as it is.
QString TVUVuRFD::NomePastaECF(const QString& NumSerie)
{
    const QString ultimos = NumSerie.right(11);
    return ultimos.size() > 8 ? ultimos.left(8) + u'.' + ultimos.mid(8, 3) : ultimos;
}

// Sets the day together with the paths that depend on it, so m_diaMov should not be assigned
// alone. DirECF, NumSerieECF and ECF_RFDID must be set before the call, because the names are
// built from them. With an invalid day or no DirECF the paths become empty.
void TVUVuRFD::SetDiaMov(const QDate& Dia)
{
    m_diaMov = Dia;
    if (!Dia.isValid() || DirECF.isEmpty()) {
        ArqRFD = DirECFMes = ArqReducaoZ = QString();
        return;
    }
    // This path ends in a slash, unlike DirECF and DirECFLog, so file names are added to it
    // directly.
    DirECFMes = DirECF + u'/' + Dia.toString(QStringLiteral("yyyyMM")) + u'/';
    ArqRFD = DirECFMes + NomeArqCAT52(ECF_RFDID, NumSerieECF, Dia);
    ArqReducaoZ = DirECFMes + QStringLiteral("rz") + Dia.toString(QStringLiteral("yyMMdd")) + QStringLiteral(".ini");
}

QString TVUVuRFD::ArqINI() const { return DirECF + QStringLiteral("/VUVuRFD.ini"); }

void TVUVuRFD::CriarDir(const QString& Pasta) const
{
    if (!QDir().mkpath(Pasta))
        throw EVUVuRFDDirInvalido(QStringLiteral("Erro ao criar o diretório: ") + Pasta);
}

// Reads a counter the printer gives as text: " 000123 " is 123. Blank or non-numeric text gives 0,
// which callers such as Ativar and ReducaoZ treat as no value.
int TVUVuRFD::numero(const QString& Texto) const
{
    bool ok = false;
    const int v = Texto.trimmed().toInt(&ok);
    return ok ? v : 0;
}

// Returns to the blank state without touching the linked printer, DirRFD or the files on disk. A
// coupon still in cupom.ini is therefore found again by the next Ativar.
void TVUVuRFD::Desativar()
{
    m_ativo = false;
    NumSerieECF = DirECF = DirECFLog = DirECFMes = ArqRFD = ArqReducaoZ = QString();
    m_diaMov = {};
    ECF_CROAtual = 0;
    ECF_RFDID.clear();
    ECF_DataHoraSwBasico = {};
    VersaoAtoCotepe = QStringLiteral("PC5207 01.00.00");
    CONT_RazaoSocial = CONT_CNPJ = CONT_IE = CONT_Endereco = QString();
    // The value -1 marks a field not filled in. CONT_CROCadastro needs it because
    // VerificaParametros accepts 0 there.
    CONT_NumUsuario = -1;
    CONT_DataHoraCadastro = {};
    CONT_CROCadastro = -1;
    CONT_GTCadastro = -1.0;
    // Limpar keeps the path, so it is cleared separately. With an empty path FecharCupom just
    // blanks the coupon and journals nothing.
    m_cupom.Limpar();
    m_cupom.Arquivo.clear();
}

void TVUVuRFD::Ativar()
{
    if (m_ativo)
        return;
    // An earlier activation that threw halfway may have left fields filled in, so the state is
    // reset first.
    Desativar();
    CriarDir(DirRFD());
    CriarArqRFDID(DirRFD() + QStringLiteral("/rfdid.ini"));
    if (!m_ecf)
        throw EVUVuRFD(QStringLiteral("VUVuRFD não está associado a VUVuECF"));
    if (!m_ecf->Ativo())
        throw EVUVuRFD(QStringLiteral("VUVuECF associado a VUVuRFD não está Ativo"));
    NumSerieECF = m_ecf->NumSerie().trimmed();
    DirECF = DirRFD() + u'/' + NomePastaECF(NumSerieECF);
    CriarDir(DirECF);
    DirECFLog = DirECF + QStringLiteral("/log");
    CriarDir(DirECFLog);
    // The path has to be set before the load, which reads from it. A coupon that the previous run
    // did not journal comes back here.
    m_cupom.Arquivo = DirECFLog + QStringLiteral("/cupom.ini");
    m_cupom.Carregar();
    QString cnpj, ie;
    // For the ecfSchalter model the printer is not asked for these two values, and they stay
    // empty.
    if (m_ecf->Modelo() != ecfSchalter) {
        cnpj = m_ecf->CNPJ();
        ie = m_ecf->IE();
    }
    const int cro = numero(m_ecf->NumCRO());
    const QString rfdid = m_ecf->RFDID();
    // Once VUVuRFD.ini exists it rules over what the printer reports, except for a CRO other than
    // 0. The CNPJ, IE and RFDID just read serve to create the file the first time.
    if (QFile::exists(ArqINI())) {
        LerINI();
        if (cro != 0)
            ECF_CROAtual = cro;
    } else {
        CONT_CNPJ = Digitos(cnpj).left(14);
        CONT_IE = Digitos(ie).left(14);
        ECF_CROAtual = cro;
        ECF_RFDID = rfdid.trimmed().toUpper().left(3);
        VersaoAtoCotepe = QStringLiteral("PC5207 01.00.00");
        // Comes after ECF_RFDID is set, because the name of the day's file contains it.
        SetDiaMov(m_ecf->DataMovimento().date());
        GravarINI();
    }
    // Catches a day that changed since the settings were last saved. m_ativo is set after it, so
    // an exception anywhere above leaves the writer inactive.
    VerificaNovoDia();
    m_ativo = true;
}

// Loads the fields GravarINI saves, cutting texts to their largest length. The trims also take off
// the blank that GravarINI adds after RFDID, Nome and Endereco.
void TVUVuRFD::LerINI()
{
    if (!QFile::exists(ArqINI()))
        throw EVUVuRFD(QStringLiteral("Arquivo: ") + ArqINI() + QStringLiteral(" não encontrado."));
    const IniFile ini(ArqINI());
    auto e = [&ini](const char* k, const QString& d = {}) { return ini.readString(QStringLiteral("ECF"), QLatin1String(k), d); };
    auto c = [&ini](const char* k) { return ini.readString(QStringLiteral("CONTRIBUINTE"), QLatin1String(k)); };
    ECF_RFDID = e("RFDID").trimmed().toUpper().left(3);
    ECF_CROAtual = ini.readInteger(QStringLiteral("ECF"), QStringLiteral("CROAtual"));
    VersaoAtoCotepe = e("VersaoAtoCotepe", QStringLiteral("PC5207 01.00.00")).left(15);
    ECF_DataHoraSwBasico = LerDataHora(e("DataHoraSwBasico"));
    CONT_RazaoSocial = c("Nome").left(40).trimmed();
    CONT_CNPJ = Digitos(c("CNPJ")).left(14);
    CONT_IE = Digitos(c("IE")).left(14);
    CONT_Endereco = c("Endereco").left(120).trimmed();
    CONT_NumUsuario = ini.readInteger(QStringLiteral("CONTRIBUINTE"), QStringLiteral("NumUsuario"), -1);
    CONT_DataHoraCadastro = LerDataHora(c("DataHoraCadastro"));
    CONT_CROCadastro = ini.readInteger(QStringLiteral("CONTRIBUINTE"), QStringLiteral("CROCadastro"), -1);
    // An absent total is kept apart from a total of zero: empty text gives -1, while "0" goes
    // through LerNumero.
    const QString gt = c("GTCadastro");
    CONT_GTCadastro = gt.isEmpty() ? -1.0 : LerNumero(gt);
    // The day last, so its files are named with the code just read.
    SetDiaMov(LerDataHora(e("DiaMov") + QStringLiteral("000000")).date());
}

void TVUVuRFD::GravarINI()
{
    IniFile ini(ArqINI());
    // The values are collected in memory and written by the single save() below, whose failure is
    // then reported once.
    ini.setAutoSave(false);
    auto e = [&ini](const char* k, const QString& v) { ini.writeString(QStringLiteral("ECF"), QLatin1String(k), v); };
    auto c = [&ini](const char* k, const QString& v) {
        ini.writeString(QStringLiteral("CONTRIBUINTE"), QLatin1String(k), v);
    };
    e("DiaMov", m_diaMov.toString(QStringLiteral("yyyyMMdd")));
    e("CROAtual", QString::number(ECF_CROAtual));
    e("RFDID", ECF_RFDID + u' ');
    e("VersaoAtoCotepe", VersaoAtoCotepe);
    e("DataHoraSwBasico", EscreverDataHora(ECF_DataHoraSwBasico));
    c("Nome", CONT_RazaoSocial + u' ');
    c("CNPJ", CONT_CNPJ + u' ');
    c("IE", CONT_IE + u' ');
    c("Endereco", CONT_Endereco + u' ');
    c("NumUsuario", QString::number(CONT_NumUsuario));
    c("DataHoraCadastro", EscreverDataHora(CONT_DataHoraCadastro));
    c("CROCadastro", QString::number(CONT_CROCadastro));
    c("GTCadastro", Numero(CONT_GTCadastro));
    if (!ini.save())
        throw EVUVuRFD(QStringLiteral("Erro ao gravar o arquivo: ") + ArqINI() + QStringLiteral(" - ") + ini.errorString());
}

// Checks that a file can be generated. Problems with the state, the printer or the software house
// data throw at once; gaps in the settings are gathered into one message, so the user sees them
// together.
void TVUVuRFD::VerificaParametros()
{
    if (!m_ativo)
        throw EVUVuRFD(QStringLiteral("VUVuRFD não está Ativo"));
    if (!m_ecf)
        throw EVUVuRFD(QStringLiteral("VUVuRFD não está associado a VUVuECF"));
    if (!m_ecf->Ativo())
        throw EVUVuRFD(QStringLiteral("VUVuECF não está Ativo"));
    if (m_ignoraEcfMfd && m_ecf->MFD())
        throw EVUVuRFD(QStringLiteral("ECFs com MFD devem gerar arquivo conforme CAT 17/04"));
    if (SH_CNPJ.trimmed().isEmpty() || SH_NomeAplicativo.trimmed().isEmpty() || SH_RazaoSocial.trimmed().isEmpty()
        || SH_VersaoAplicativo.trimmed().isEmpty())
        throw EVUVuRFDSH_Invalido(QStringLiteral(
            "Dados da Software House incompletos. \r\n\r\nFavor informar ao VUVuRFD os campos: \r\n"
            "SH_RazaoSocial, SH_CNPJ, \r\nSH_NomeAplicativo, SH_VersaoAplicativo"));
    const QString crlf = QStringLiteral("\r\n");
    QString erros, ecf;
    // An empty answer means the code is unknown. A known one must contain "|", or it is reported
    // as naming no model.
    const QString marcaModelo = BuscarMarcaModelo(ECF_RFDID);
    if (marcaModelo.isEmpty())
        ecf += QStringLiteral("RFDID (") + ECF_RFDID + QStringLiteral(") não encontrado.") + crlf;
    else if (!marcaModelo.contains(u'|'))
        ecf += QStringLiteral("RFDID (") + ECF_RFDID + QStringLiteral(") não especifica o modelo.") + crlf;
    if (!ecf.isEmpty())
        ecf += QStringLiteral("Consulte o arquivo:") + crlf + DirRFD() + QStringLiteral("/rfdid.ini") + crlf;
    // Here 0 counts as not set, as numero returns 0 for an unreadable CRO; the CRO at registration
    // below is refused when negative.
    if (ECF_CROAtual == 0)
        ecf += QStringLiteral("CRO Atual do ECF, não definido ") + crlf;
    if (!ecf.isEmpty())
        erros += ecf + crlf;
    // The missing names are listed in one sentence. The IE is not among the required fields.
    QString cont;
    if (CONT_RazaoSocial.isEmpty())
        cont += QStringLiteral("Razão Social, ");
    if (CONT_CNPJ.isEmpty())
        cont += QStringLiteral("CNPJ, ");
    if (CONT_Endereco.isEmpty())
        cont += QStringLiteral("Endereço, ");
    if (!cont.isEmpty())
        erros += cont + crlf + QStringLiteral("do Contribuinte, não definido(s).") + crlf
                 + QStringLiteral("(Obtenha esses dados no Cabeçalho da Leitura X)") + crlf + crlf;
    QString usuario;
    if (CONT_NumUsuario <= 0)
        usuario += QStringLiteral("Numero de Usuário, ") + crlf;
    if (!CONT_DataHoraCadastro.isValid())
        usuario += QStringLiteral("Data/Hora do Cadastro, ") + crlf;
    if (CONT_CROCadastro < 0)
        usuario += QStringLiteral("CRO no momento do Cadastro, ") + crlf;
    if (!usuario.isEmpty())
        erros += usuario + QStringLiteral("do Usuário atual do ECF, não definido(s).") + crlf
                 + QStringLiteral("(Obtenha esses dados a partir de uma Leitura da Memória Fiscal)");
    if (!erros.trimmed().isEmpty())
        throw EVUVuRFDINIIncompleto(QStringLiteral("Arquivo \"VUVuRFD.ini\" não configurado corretamente\r\n") + ArqINI()
                                    + crlf + crlf + erros);
}

// ---- day change ----

void TVUVuRFD::VerificaNovoDia()
{
    // Starts from the day already in use: when the printer fails, gives an invalid date or is not
    // linked, the day stays the same and nothing is closed.
    QDate dia = m_diaMov;
    try {
        const QDate d = m_ecf ? m_ecf->DataMovimento().date() : QDate();
        if (d.isValid())
            dia = d;
    } catch (const std::exception&) {
    }
    // The old day is finished while m_diaMov, ArqRFD and ArqReducaoZ still refer to it; SetDiaMov
    // must not move up. If GerarArquivoRFD throws, the day is not advanced and a later call tries
    // again.
    if (dia != m_diaMov) {
        // A day never journalled (a settings file without its day) has no file to close.
        if (m_diaMov.isValid() && !QFile::exists(ArqRFD)) {
            // A file saved by ReducaoZ is preferred; the printer is asked for its last data when
            // there is none.
            if (!QFile::exists(ArqReducaoZ))
                RecuperarDadosReducaoZ();
            GerarArquivoRFD();
        }
        SetDiaMov(dia);
        // Saves the new day, so that the next Ativar does not close the old one again.
        GravarINI();
    }
    // Runs even without a day change, so the month folder exists after the call whenever a day is
    // set.
    if (!DirECFMes.isEmpty())
        CriarDir(DirECFMes);
}

void TVUVuRFD::VerificaNovoDiaPeloRelogio()
{
    // Compares with the clock first, so the printer is asked for its date only once the clock has
    // passed the current day. An unset day compares as earlier and leads to the check too.
    if (AgoraDispositivo().date() > m_diaMov)
        VerificaNovoDia();
}

// A best effort to obtain the missing data of the day being closed. On the failures caught here it
// returns quietly, and VerificaNovoDia goes on to GerarArquivoRFD without the file.
void TVUVuRFD::RecuperarDadosReducaoZ()
{
    QString dados;
    try {
        dados = m_ecf ? m_ecf->DadosUltimaReducaoZ() : QString();
    } catch (const std::exception&) {
        return;
    }
    if (dados.trimmed().isEmpty())
        return;
    const IniFile lido = IniFile::fromText(dados);
    // The printer hands over its last reduction, which may belong to another day. Unless its date,
    // written dd/MM/yy, equals m_diaMov, the data is discarded rather than saved under the wrong
    // day.
    if (lido.readString(QStringLiteral("ECF"), QStringLiteral("DataMovimento")) != m_diaMov.toString(QStringLiteral("dd/MM/yy")))
        return;
    try {
        CriarDir(DirECFMes);
        IniFile rz = IniFile::fromText(dados);
        // The emission time stored is the moment of this recovery, taken from the device clock.
        rz.writeString(QStringLiteral("ECF"), QStringLiteral("DataHoraEmissao"), EscreverDataHora(AgoraDispositivo()));
        writeFileAtomically(ArqReducaoZ, rz.text().toUtf8(), false);
    } catch (const std::exception&) {
    }
}

// ---- the journal ----

QString TVUVuRFD::CalcularHashLinha(const QString& Linha) const
{
    // A handler replaces the calculation entirely. Its result is used as it comes; an empty one
    // makes the writers leave out the mark and the hash.
    if (OnCalcHashLog) {
        QString hash;
        OnCalcHashLog(Linha, hash);
        return hash;
    }
    // The key is the handler's, else the configured one, else the taxpayer's CNPJ. It must be the
    // same when a line is written and when it is checked, so changing it makes VerificarHashLinha
    // reject earlier lines.
    QString chave;
    if (OnGetKeyHashLog)
        OnGetKeyHashLog(chave);
    if (chave.isEmpty())
        chave = ChaveHashRFDConfigurada();
    if (chave.isEmpty())
        chave = CONT_CNPJ;
    // The key is appended to the line before the CRC is taken. The result is written in decimal
    // with zeros in front: 48879 becomes "00048879".
    return QString::number(CRC16ARC((Linha + chave).toLatin1())).rightJustified(8, u'0');
}

// Also changes its argument: the mark "|$|" and what follows are cut off, leaving the bare record
// for the caller. A line without the mark is returned unchanged and counts as valid.
bool TVUVuRFD::VerificarHashLinha(QString& Linha) const
{
    const qsizetype p = Linha.indexOf(QLatin1String("|$|"));
    if (p < 0)
        return true;
    const QString gravado = Linha.mid(p + 3).trimmed();
    Linha.truncate(p);
    return gravado == CalcularHashLinha(Linha).trimmed();
}

// Appends one record as text, mark, hash and CR LF. The hash covers the text before the mark,
// which is the part VerificarHashLinha calculates again.
void TVUVuRFD::GravarLinhaLog(const QString& Arquivo, const QString& Linha) const
{
    const QString hash = CalcularHashLinha(Linha);
    const QString linha = Linha + (hash.isEmpty() ? QString() : QStringLiteral("|$|") + hash) + QStringLiteral("\r\n");
    CriarDir(DirECFLog);
    if (!appendOwnerOnly(DirECFLog + u'/' + Arquivo, linha.toLatin1()))
        throw EVUVuRFD(QStringLiteral("Erro ao gravar o arquivo: ") + DirECFLog + u'/' + Arquivo);
}

// Moves the pending coupon from cupom.ini to the journal: one line in e14.txt, one per item in
// e15.txt and one per payment in e21.txt. With no such file there is nothing pending, and the
// coupon in memory is just blanked, so repeated calls do no harm.
void TVUVuRFD::FecharCupom()
{
    if (m_cupom.Arquivo.isEmpty() || !QFile::exists(m_cupom.Arquivo)) {
        m_cupom.Limpar();
        return;
    }
    // c refers to m_cupom itself and is no copy, so the coupon must not be cleared before the last
    // line is written.
    const TVUVuRFDCupom& c = m_cupom;
    GravarLinhaLog(QStringLiteral("e14.txt"), LinhaE14(c));
    // The printer is asked about rounding only while active; otherwise the item lines are built
    // with false.
    const bool arredonda = m_ecf && m_ecf->Ativo() ? m_ecf->Arredonda() : false;
    // The item lines are collected and appended in one write instead of one write per item.
    QByteArray itens;
    for (size_t i = 0; i < c.Itens.size(); ++i) {
        const QString linha = LinhaE15(c, int(i), arredonda);
        const QString hash = CalcularHashLinha(linha);
        itens += (linha + (hash.isEmpty() ? QString() : QStringLiteral("|$|") + hash) + QStringLiteral("\r\n")).toLatin1();
    }
    if (!itens.isEmpty() && !appendOwnerOnly(DirECFLog + QStringLiteral("/e15.txt"), itens))
        throw EVUVuRFD(QStringLiteral("Erro ao gravar o arquivo: ") + DirECFLog + QStringLiteral("/e15.txt"));
    const int gnf = m_ecf ? numero(m_ecf->NumGNF()) : 0;
    for (const auto& p : c.Pagamentos)
        GravarLinhaLog(QStringLiteral("e21.txt"), LinhaE21(c.COO, c.CCF, gnf, p.Descricao, p.ValorPago));
    // Limpar keeps the path, so the file can still be removed after it. An exception before this
    // point leaves cupom.ini in place with the coupon.
    m_cupom.Limpar();
    QFile::remove(m_cupom.Arquivo);
}

void TVUVuRFD::AbreCupom()
{
    // The previous coupon is journalled before the day check, which may generate the file of the
    // day that coupon belongs to. This also gives the new coupon a blank object to start from.
    FecharCupom();
    VerificaNovoDiaPeloRelogio();
    m_cupom.CCF = numero(m_ecf->NumCCF());
    m_cupom.COO = numero(m_ecf->NumCupom());
    m_cupom.DataEmissao = AgoraDispositivo().date();
    const TVUVuECFConsumidor& consumidor = m_ecf->ECF().Consumidor();
    m_cupom.NomeConsumidor = consumidor.Nome();
    m_cupom.DoctoConsumidor = Digitos(consumidor.Documento());
    m_cupom.Gravar();
}

void TVUVuRFD::VendeItem(const QString& Codigo, const QString& Descricao, double Qtd, double ValorUnitario,
                         const QString& Unidade, double ValorDescAcres, const QString& Aliquota)
{
    TVUVuRFDItemCupom it;
    it.Codigo = Codigo;
    it.Descricao = Descricao;
    it.Qtd = Qtd;
    it.ValorUnitario = ValorUnitario;
    it.Unidade = Unidade;
    it.Aliquota = Aliquota;
    // The sign chooses the field and both are stored as positive amounts: 2.50 becomes Acrescimo
    // 2.50, and -1.00 becomes Desconto 1.00.
    if (ValorDescAcres >= 0)
        it.Acrescimo = ValorDescAcres;
    else
        it.Desconto = -ValorDescAcres;
    m_cupom.Itens.push_back(it);
    m_cupom.Gravar();
}

void TVUVuRFD::CancelaItemVendido(int NumItem)
{
    // NumItem counts from 1. A number outside the list is ignored; a cancelled item is marked and
    // not removed, so the numbers of the others stay valid.
    if (NumItem < 1 || NumItem > int(m_cupom.Itens.size()))
        return;
    m_cupom.Itens[size_t(NumItem - 1)].SetCancelado(u'S');
    m_cupom.Gravar();
}

void TVUVuRFD::SubTotalizaCupom(double DescontoAcrescimo)
{
    if (DescontoAcrescimo > 0)
        m_cupom.Acrescimo = DescontoAcrescimo;
    else
        m_cupom.Desconto = -DescontoAcrescimo;
    // The printer's subtotal is taken as already including the adjustment, which is therefore
    // undone to get the value before it. With -5.00 and a printer total of 95.00, Desconto is 5.00
    // and SubTotal is 95.00 + 5.00 = 100.00.
    m_cupom.TotalLiquido = m_ecf->Subtotal();
    m_cupom.SubTotal = ArredondaMeio(m_cupom.TotalLiquido - DescontoAcrescimo, 2);
    m_cupom.Gravar();
}

void TVUVuRFD::EfetuaPagamento(const QString& Descricao, double Valor)
{
    // The presence of cupom.ini tells whether the payment belongs to a fiscal coupon. If so it is
    // kept with the coupon and reaches e21.txt through FecharCupom.
    if (QFile::exists(m_cupom.Arquivo)) {
        m_cupom.Pagamentos.push_back({Descricao.left(15), Valor});
        m_cupom.Gravar();
        return;
    }
    // A non-fiscal receipt's payment: journalled at once.
    GravarLinhaLog(QStringLiteral("e21.txt"), LinhaE21(numero(m_ecf->NumCupom()), numero(m_ecf->NumCCF()),
                                                       numero(m_ecf->NumGNF()), Descricao.left(15), Valor));
}

// Unlike FecharCupom, this writes nothing to the journal. It saves the coupon, with the consumer
// replaced if one was assigned at the printer; otherwise the one read by AbreCupom stays.
void TVUVuRFD::FechaCupom()
{
    const TVUVuECFConsumidor& consumidor = m_ecf->ECF().Consumidor();
    if (consumidor.Atribuido()) {
        m_cupom.NomeConsumidor = consumidor.Nome();
        m_cupom.DoctoConsumidor = Digitos(consumidor.Documento());
    }
    // The coupon stays in cupom.ini, so that cancelling the last coupon still reaches it.
    m_cupom.Gravar();
}

void TVUVuRFD::CancelaCupom(const QString& COO)
{
    // The coupon has not been journalled yet, so it is marked and then journalled at once, already
    // cancelled.
    if (numero(COO) == m_cupom.COO && QFile::exists(m_cupom.Arquivo)) {
        m_cupom.SetCancelado(u'S');
        m_cupom.Gravar();
        FecharCupom();
        return;
    }
    // Already in the journal: the last coupon line is marked cancelled and sealed again.
    const QString arquivo = DirECFLog + QStringLiteral("/e14.txt");
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        return;
    QStringList linhas = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
    f.close();
    // The CR LF at the end of the file leaves an empty last entry after the split. It is dropped
    // so that last() is a real record, and the ending is put back when the lines are joined.
    while (!linhas.isEmpty() && linhas.last().isEmpty())
        linhas.removeLast();
    if (linhas.isEmpty())
        return;
    QString linha = linhas.last();
    // The old hash was taken with the old letter, so it is cut off and calculated again after the
    // change.
    const qsizetype p = linha.indexOf(QLatin1String("|$|"));
    if (p >= 0)
        linha.truncate(p);
    // The cancelled flag is the 77th character, index 76. A shorter line has no such position and
    // is left as it is.
    if (linha.size() < 77)
        return;
    // One character replaces another, so the fixed columns after it do not shift.
    linha[76] = u'S';
    const QString hash = CalcularHashLinha(linha);
    linhas.last() = linha + (hash.isEmpty() ? QString() : QStringLiteral("|$|") + hash);
    QString erro;
    if (!writeFileAtomically(arquivo, (linhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1(), true, &erro))
        throw EVUVuRFD(QStringLiteral("Erro ao gravar o arquivo: ") + arquivo + QStringLiteral(" - ") + erro);
}

void TVUVuRFD::Documento(const QString& Denominacao)
{
    // A pending coupon goes to the journal before this document, and before the day check can
    // close its day.
    FecharCupom();
    VerificaNovoDiaPeloRelogio();
    // The type is forced to exactly two capitals: "Gerencial" becomes "GE" and "x" becomes "X"
    // with a blank. The counters for RG, CC and RZ are read from the printer for their own type
    // alone, and the others are written as 0.
    const QString d = Denominacao.left(2).toUpper().leftJustified(2, u' ');
    GravarLinhaLog(QStringLiteral("e16.txt"),
                   LinhaE16(numero(m_ecf->NumCupom()), numero(m_ecf->NumGNF()),
                            d == QLatin1String("RG") ? numero(m_ecf->NumGRG()) : 0,
                            d == QLatin1String("CC") ? numero(m_ecf->NumCDC()) : 0,
                            d == QLatin1String("RZ") ? numero(m_ecf->NumCRZ()) : 0, d, AgoraDispositivo()));
}

// Closes the day: journals the pending coupon and the RZ document, saves the reduction data, then
// generates the day's file. Documento calls FecharCupom as well, which by then finds nothing
// pending.
void TVUVuRFD::ReducaoZ(const QString& DadosReducaoZ)
{
    FecharCupom();
    Documento(QStringLiteral("RZ"));
    CriarDir(DirECFMes);
    QString erro;
    if (!writeFileAtomically(ArqReducaoZ, (DadosReducaoZ + QStringLiteral("\r\n")).toUtf8(), false, &erro))
        throw EVUVuRFD(QStringLiteral("Erro ao gravar o arquivo: ") + ArqReducaoZ + QStringLiteral(" - ") + erro);
    IniFile rz(ArqReducaoZ);
    rz.setAutoSave(false);
    const QString s = QStringLiteral("ECF");
    // The counters in the data are taken as one behind the reduction just issued, so 41 is stored
    // as 42. When the value is missing or 0, the printer's current number is used without adding
    // one.
    const int crz = numero(rz.readString(s, QStringLiteral("NumCRZ")));
    rz.writeString(s, QStringLiteral("NumCRZ"), QString::number(crz > 0 ? crz + 1 : numero(m_ecf->NumCRZ())));
    const int coo = numero(rz.readString(s, QStringLiteral("NumCOO")));
    rz.writeString(s, QStringLiteral("NumCOO"), QString::number(coo > 0 ? coo + 1 : numero(m_ecf->NumCupom())));
    rz.writeString(s, QStringLiteral("DataHoraEmissao"), EscreverDataHora(AgoraDispositivo()));
    if (!rz.save())
        throw EVUVuRFD(QStringLiteral("Erro ao gravar o arquivo: ") + ArqReducaoZ + QStringLiteral(" - ") + rz.errorString());
    // Comes last, when the reduction file has its corrected counters and emission time.
    GerarArquivoRFD();
}

} // namespace tavoren
