/*
 * Turns stored CT-es into electronic documents and takes them through signing, sending,
 * consulting, printing and cancelling. The codes queued in CTes drive the batch methods, while
 * Cancelar takes its own code. GerarXML fills the component's document list from one query per
 * CT-e, then generates, signs and validates it and stores the keys; Enviar starts with GerarXML,
 * sends that list and empties it. Configurar has to come first, since the folders, certificate and
 * environment it sets live in the same component. Failures are reported through Notificar, which
 * raises them when no listener is set.
 */
#include "UnServicoCTeEmissao.h"

#include "UnAutoridadeCTe.h"
#include "UnDMCTe.h"
#include "UnDMVUVuCTe.h"
#include "UnServicoCTe.h"
#include "UnServicoCTeCancelamento.h"
#include "framework/data/Arredondamento.h"
#include "framework/data/DataSet.h"
#include "framework/data/EventosFiscais.h"
#include "framework/data/EventosTexto.h"
#include "framework/data/PastaPrograma.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "platform/IniFile.h"

#include "cte/model/CTeConversao.h"
#include "cte/ws/CTeWebServices.h"
#include "cte/ws/Conhecimentos.h"
#include "dfe/DFeConversao.h"

#include <QFileInfo>

#include <functional>
#include <stdexcept>

namespace tavoren {

using namespace cte;

namespace {

// The text is stored as UTF-8, which TextoDe decodes again, so accented messages pass through the
// exception unchanged.
[[noreturn]] void Recusar(const QString& texto)
{
    throw std::runtime_error(texto.toStdString());
}

QString TextoDe(const std::exception& e)
{
    return QString::fromUtf8(e.what());
}

// Writes into the XML row of CT-e `Codigo` that `DM` has open, and applies it: the entry screen makes the row at
// every save; one made elsewhere may lack it, and it is added.
void GravarXML(TDMCTe& DM, int Codigo, const std::function<void(TDataSet&)>& Alteracao)
{
    // The caller must have opened DM on this same Codigo; the code is written only when a row is
    // added, never checked against an existing one.
    TDataSet& x = DM.QCTeXML;
    if (x.IsEmpty()) {
        x.Append();
        x[u"ctexmlctecod"].SetAsInteger(Codigo);
    } else {
        x.Edit();
    }
    // Runs between Append or Edit and Post, so the callback should only set fields and leave the
    // row's state alone.
    Alteracao(x);
    x.Post();
    TControleTransacao::Executar(&DM, [&] { x.ApplyUpdates(); });
}

// The document query's columns: expression and name; the aggregates are left out of the grouping.
struct TColuna {
    const char* expressao;
    const char* nome;
    bool agregada = false;
};

// The names are the ones CarregarConhecimento reads, so a rename has to be made in both places.
// Because nf.nfcod and the NF-e key are grouped while item weights are summed, the query gives one
// row per invoice and key. The volume falls back in steps: an invoice with nfvol 0 and nfnumvol 3
// counts 3, and one with neither counts 1.
const TColuna ColunasDocumento[] = {
    {"emp_uf.ufcodibge", "ide_cuf"},
    {"emp_mun.munufsigla", "ide_ufenv"},
    {"emp_mun.muncodibge", "ide_cmunenv"},
    {"emp_mun.mundes", "ide_xmunenv"},
    {"cte.ctecod", "ide_cct"},
    {"cte.ctecfopcod", "ide_cfop"},
    {"cte.ctemodelo", "ide_modelo"},
    {"cte.cteserie", "ide_serie"},
    {"cte.ctenum", "ide_nct"},
    {"cte.ctedtemi", "ide_dhemi"},
    {"opnf.opnfdes", "ide_natop"},
    {"dest_mun.muncodibge", "ide_cmunfim"},
    {"dest_mun.mundes", "ide_xmunfim"},
    {"dest_mun.munufsigla", "ide_uffim"},
    // The company: issuer, sender and dispatcher. Its address number is the registers' parnro; the party record
    // keeps no address complement.
    {"emp_par.pardes", "emit_xnome"},
    {"emp_par.parfan", "emit_xfant"},
    {"emp_par.parrua", "emit_xlgr"},
    {"emp_par.parnro", "emit_nro"},
    {"emp_par.parbai", "emit_xbairro"},
    {"emp_mun.muncodibge", "emit_cmun"},
    {"emp_mun.mundes", "emit_xmun"},
    {"emp_par.parcep", "emit_cep"},
    {"emp_mun.munufsigla", "emit_uf"},
    {"emp_pais.paiscodibge", "emit_cpais"},
    {"emp_pais.paisdes", "emit_xpais"},
    {"emp_par.parfone", "emit_fone"},
    {"emp_par.parcnpjcpf", "emit_cnpjcpf"},
    {"emp_par.parierg", "emit_ie"},
    {"emp.emp_crt", "emit_crt"},
    // The client: recipient and receiver, at its delivery address.
    {"dest_par.pardes", "dest_xnome"},
    {"cli.cliruaent", "dest_xlgr"},
    {"cli.clibaient", "dest_xbairro"},
    {"dest_mun.muncodibge", "dest_cmun"},
    {"dest_mun.mundes", "dest_xmun"},
    {"cli.clicepent", "dest_cep"},
    {"dest_mun.munufsigla", "dest_uf"},
    {"dest_pais.paiscodibge", "dest_cpais"},
    {"dest_pais.paisdes", "dest_xpais"},
    {"dest_par.parcnpjcpf", "dest_cnpjcpf"},
    {"dest_par.parierg", "dest_ie"},
    {"cli.clifoneent", "dest_fone"},
    {"seg_par.pardes", "seg_xseg"},
    {"cte.cterespseguro", "seg_respseg"},
    {"cte.ctevl", "vprest_vtprest"},
    {"cte.ctevlmerc", "vcarga"},
    {"nfe.nfechave", "infnfe_chave"},
    {"cte.ctecstcod", "icms_cst"},
    {"cte.ctebcicms", "icms_vbc"},
    {"cte.ctealiqicms", "icms_picms"},
    {"cte.ctevlicms", "icms_vicms"},
    {"cte.ctepercredbcicms", "icms_predbc"},
    {"nf.nfcod", "nfcod"},
    {"round(nf.nfpesobruto::numeric, 2)", "nfpesobruto"},
    {"round(nf.nfpesoliq::numeric, 2)", "nfpesoliq"},
    {"sum(round((uve.uvepesobruto * nfi.nfiqtde)::numeric, 2))", "uve_pesobruto", true},
    {"sum(round((uve.uvepesoliq * nfi.nfiqtde)::numeric, 2))", "uve_pesoliq", true},
    {"case when nf.nfvol > 0 then round(nf.nfvol::numeric) when nf.nfnumvol > 0 then round(nf.nfnumvol::numeric) "
     "else 1 end",
     "nfvol"},
    // The product carried in the largest quantity among all the CT-e's invoices.
    {"(select p.prodes from nf n2 join nfi i2 on i2.nfinfcod = n2.nfcod join pro p on p.procod = i2.nfiprocod "
     "where n2.nfctecod = cte.ctecod and n2.nfempparcod = cte.cteempparcod order by i2.nfiqtde desc, n2.nfcod, "
     "p.procod limit 1)",
     "propred"},
};

// Nine digits at most keep the number within an int, whose limit is 2147483647. "01234-567" gives
// 1234567, without the leading zero, and a text with no digits gives 0.
int Digitos(const QString& texto)
{
    return ExtrairDigitos(texto).left(9).toInt();
}

// "123-A" gives "123", while "S/N" or an empty text gives "0", so the number is never left blank.
QString NumeroOuZero(const QString& texto)
{
    const QString d = ExtrairDigitos(texto);
    return d.isEmpty() ? QStringLiteral("0") : d;
}

// A party's state registration as the layout takes it: its digits (the registers may keep it punctuated), or
// "ISENTO"; a CPF party (fewer than 12 characters) without one is "ISENTO".
QString IEParte(const QString& cnpjcpf, const QString& ie)
{
    const QString t = ie.trimmed();
    // The length tells a CPF (11 digits) from a CNPJ (14). A CNPJ party with a blank registration
    // is not taken as exempt: it goes on to the last line and gets an empty text.
    if (t.compare(u"ISENTO", Qt::CaseInsensitive) == 0 || (cnpjcpf.trimmed().size() < 12 && t.isEmpty()))
        return QStringLiteral("ISENTO");
    return ExtrairDigitos(t);
}

// Brings the query's floating-point amounts to two decimals before they enter the document, so
// 10.456 becomes 10.46.
Currency Duas(double valor)
{
    return ArredondarValor(valor, 2);
}

} // namespace

TServicoCTe::TServicoCTe()
    : m_conf(std::make_unique<TDMConfCTe>()), m_cte(std::make_unique<TDMCTe>()),
      m_componente(std::make_unique<TDMVUVuCTe>())
{
}

// Defaulted here rather than in the class because deleting what the members made in the
// constructor point to needs their complete types.
TServicoCTe::~TServicoCTe() = default;

TVUVuCTe& TServicoCTe::Componente()
{
    return m_componente->VUVuCTe1;
}

void TServicoCTe::AdicionarCTe(int Codigo)
{
    CTes << QString::number(Codigo);
}

// A text that is not a number becomes 0 instead of being skipped, so the list returned is as long
// as CTes.
QList<int> TServicoCTe::Codigos() const
{
    QList<int> codigos;
    for (const QString& c : CTes)
        codigos << c.trimmed().toInt();
    return codigos;
}

// With no listener an error becomes an exception and any other message is dropped. The catch
// blocks here call this method, so the same failure is either shown by the listener or passed on
// to the caller.
void TServicoCTe::Notificar(const QString& Texto, int Tipo)
{
    if (OnMensagem)
        OnMensagem(Texto, Tipo);
    else if (Tipo == tmErro)
        Recusar(Texto);
}

QString TServicoCTe::ConsultaDocumento()
{
    QStringList colunas, grupo;
    // Grouping goes by position in the select list, which counts from 1, so index 0 is written as
    // "1". The positions come from the table itself, and columns can be added or moved without
    // touching the group by.
    for (int i = 0; i < int(std::size(ColunasDocumento)); ++i) {
        const TColuna& c = ColunasDocumento[i];
        colunas << QString::fromLatin1(c.expressao) + QStringLiteral(" as ") + QString::fromLatin1(c.nome);
        if (!c.agregada)
            grupo << QString::number(i + 1);
    }
    // :0 is the CT-e and :1 the company. The inner joins make the result empty unless the CT-e is
    // in status FT and has an invoice with its NF-e, items and units; only the insurer may be
    // missing.
    return QStringLiteral("select ") + colunas.join(QStringLiteral(", ")) +
           QStringLiteral(
               " from cte"
               " join opnf on opnfcod = cte.cteopnfcod"
               " join emp on cte.ctecod = :0 and cte.ctesta = 'FT' and empparcod = cte.cteempparcod"
               " join par emp_par on emp_par.parcod = empparcod and empparcod = :1"
               " join mun emp_mun on emp_mun.muncod = emp_par.parmuncod"
               " join uf emp_uf on emp_uf.ufsigla = emp_mun.munufsigla"
               " join pais emp_pais on emp_pais.paiscod = emp_par.parpaiscod"
               " join cli on cli.cliparcod = cte.ctedestparcod"
               " join par dest_par on dest_par.parcod = cli.cliparcod"
               " join mun dest_mun on dest_mun.muncod = cli.climuncodent"
               " join pais dest_pais on dest_pais.paiscod = dest_par.parpaiscod"
               " join nf on nf.nfctecod = cte.ctecod and nf.nfempparcod = cte.cteempparcod"
               " join nfe on nfe.nfenfcod = nf.nfcod"
               " join nfi on nfi.nfinfcod = nf.nfcod"
               " join uve on nfi.nfiprocod = uve.uveprocod and nfi.nfiuvecod = uve.uvecod"
               " left join par seg_par on seg_par.parcod = cte.ctesegparcod"
               " group by ") +
           grupo.join(QStringLiteral(",")) + QStringLiteral(" order by nfcod");
}

void TServicoCTe::Configurar()
{
    try {
        m_conf->Abrir(Sessao().Empresa);
        TQuery& q = m_conf->QConfCTe;
        // Raised inside the try, so a missing configuration is reported by the catch below like
        // any other failure.
        if (q.IsEmpty())
            Recusar(QStringLiteral("Não foi encontrada nenhuma configuração de CT-e válida\r\nAcesse \"Configuração\" e "
                                   "preencha os dados corretamente."));
        TConfiguracoesCTe& c = Componente().Configuracoes();
        // The certificate's file or data and its password live in the program's INI file, as for the NF-e.
        c.LerIni(IniFile(ArquivoIniPrograma()));
        // Set after LerIni, so from here on the company's stored configuration prevails over
        // whatever the INI file put in the same settings.
        c.Arquivos().setSepararPorMes(true);
        c.Arquivos().setPathSalvar(q[u"confcte_dir_arq_xml"].AsString().trimmed());
        c.Arquivos().PathCTe = q[u"confcte_dir_arq_xml"].AsString().trimmed();
        // Filed by the issue date: signing and printing find the same month folder.
        c.Arquivos().EmissaoPathCTe = true;
        c.Arquivos().setPathSchemas(ArquivoPastaPrograma(QStringLiteral("schemas/cte")));
        c.Arquivos().Salvar = true;
        c.Certificados().setNumeroSerie(q[u"confcte_cert_num_serie"].AsString());
        c.WebServices().setUF(q[u"confcte_nfe_uf"].AsString().trimmed());
        const QString ambiente = q[u"confcte_ambiente"].AsString().trimmed();
        bool ok = false;
        // ok tells whether the text was recognised. A refused value leaves Ambiente as it was,
        // although the folders and certificate above are already set.
        const dfe::TdfeTipoAmbiente tipo = StrToTpAmb(ok, ambiente);
        if (!ok)
            Recusar(QStringLiteral("Não foi possível obter o tipo de ambiente com o valor: ") + ambiente +
                    QStringLiteral("\r\n") + QStringLiteral("Valores Aceitos: ") + QStringLiteral("\r\n") +
                    QStringLiteral("1 - Produção ") + QStringLiteral("\r\n") + QStringLiteral("2 - Homologação "));
        // CarregarConhecimento copies this into each document, which therefore declares the
        // environment in force when it was built.
        c.WebServices().Ambiente = tipo;
    } catch (const std::exception& e) {
        Notificar(TextoDe(e), tmErro);
    }
}

// Appends one document to the component's list and fills it from the query. It may raise after the
// append, leaving a partly filled document at the end of the list, which GerarXML removes.
void TServicoCTe::CarregarConhecimento(int Codigo)
{
    TQuery q(ConsultaDocumento());
    q.Open(QVariantList{Codigo, Sessao().Empresa});
    // Checked before the append, so a CT-e without data adds nothing to the list.
    if (q.IsEmpty())
        Recusar(QStringLiteral("Não foi possível encontrar dados para o CT-e Código: ") + QString::number(Codigo));
    const auto texto = [&q](const char16_t* campo) { return q[campo].AsString().trimmed(); };
    const auto inteiro = [&q](const char16_t* campo) { return q[campo].AsInteger(); };
    bool ok = false;

    Conhecimento& doc = Componente().Conhecimentos().Add();
    TCTe& c = doc.CTe;
    TIde& ide = c.ide;
    ide.cUF = inteiro(u"ide_cuf");
    ide.UFEnv = texto(u"ide_ufenv");
    ide.cMunEnv = inteiro(u"ide_cmunenv");
    ide.xMunEnv = texto(u"ide_xmunenv");
    // This is the CT-e's own code in the database; GerarXML later uses it to find the row that
    // receives the key.
    ide.cCT = inteiro(u"ide_cct");
    ide.CFOP = inteiro(u"ide_cfop");
    ide.natOp = texto(u"ide_natop");
    ide.mod = texto(u"ide_modelo").toInt();
    ide.serie = texto(u"ide_serie").toInt();
    ide.nCT = inteiro(u"ide_nct");
    // The carriage starts at the company's municipality and ends at the client's delivery
    // municipality.
    ide.cMunIni = inteiro(u"emit_cmun");
    ide.xMunIni = texto(u"emit_xmun");
    ide.UFIni = texto(u"emit_uf");
    ide.cMunFim = inteiro(u"ide_cmunfim");
    ide.xMunFim = texto(u"ide_xmunfim");
    ide.UFFim = texto(u"ide_uffim");
    const QDate emissao = q[u"ide_dhemi"].AsDate();
    // Midnight of the issue date. Imprimir builds the same value to find the month folder the file
    // was put in.
    ide.dhEmi = QDateTime(emissao, QTime(0, 0));
    // The conversions share ok, and each overwrites it. It is tested only where the text comes
    // from the database, right after that conversion, and not for the fixed codes here.
    ide.forPag = StrToFormaPagamento(ok, QStringLiteral("1"));
    ide.tpImp = StrToTpImp(ok, QStringLiteral("1"));
    ide.tpEmis = StrToTpEmis(ok, QStringLiteral("1"));
    ide.tpAmb = Componente().Configuracoes().WebServices().Ambiente;
    ide.tpCTe = StrToTpCTe(ok, QStringLiteral("0"));
    ide.procEmi = StrToProcEmi(ok, QStringLiteral("0"));
    ide.verProc = QStringLiteral("4.0");
    ide.modal = StrToModal(ok, QStringLiteral("01"));
    ide.tpServ = StrToTpServ(ok, QStringLiteral("0"));
    ide.retira = StrToRetira(ok, QStringLiteral("1"));
    ide.xDetRetira.clear();
    ide.toma03.toma = StrToTpTomador(ok, QStringLiteral("3"));

    TEmit& emitente = c.Emit;
    emitente.xNome = texto(u"emit_xnome");
    emitente.xFant = texto(u"emit_xfant");
    emitente.CNPJ = texto(u"emit_cnpjcpf");
    emitente.IE = ExtrairDigitos(texto(u"emit_ie"));
    // The tax regime the layout 4.00 asks of the issuer; a company without one is under the normal regime, as the
    // NF-e takes it.
    emitente.CRT = StrToCRTCTe(ok, texto(u"emit_crt"));
    if (!ok || emitente.CRT == crtNenhum)
        emitente.CRT = crtTipo3;
    TEnderEmit& e = emitente.enderEmit;
    e.xLgr = texto(u"emit_xlgr");
    e.nro = NumeroOuZero(texto(u"emit_nro"));
    e.xBairro = texto(u"emit_xbairro");
    e.cMun = inteiro(u"emit_cmun");
    e.xMun = texto(u"emit_xmun");
    e.CEP = Digitos(texto(u"emit_cep"));
    e.UF = texto(u"emit_uf");
    e.fone = texto(u"emit_fone");

    // The company's address as the sender's and the dispatcher's.
    const auto enderecoEmpresa = [&](TEndereco& d) {
        // Most of the address is copied from the issuer's, which must be complete before the first
        // call; the country comes straight from the query.
        d.xLgr = e.xLgr;
        d.nro = e.nro;
        d.xCpl = e.xCpl;
        d.xBairro = e.xBairro;
        d.cMun = e.cMun;
        d.xMun = e.xMun;
        d.CEP = e.CEP;
        d.UF = e.UF;
        d.cPais = inteiro(u"emit_cpais");
        d.xPais = texto(u"emit_xpais");
    };
    c.rem.xNome = emitente.xNome;
    c.rem.xFant = emitente.xFant;
    enderecoEmpresa(c.rem.enderReme);
    c.rem.fone = e.fone;
    c.rem.CNPJCPF = emitente.CNPJ;
    c.rem.IE = IEParte(c.rem.CNPJCPF, texto(u"emit_ie"));

    const auto enderecoCliente = [&](TEndereco& d) {
        d.xLgr = texto(u"dest_xlgr");
        // The query brings no number for the delivery address, so "0" is sent, the same value
        // NumeroOuZero gives for a number without digits.
        d.nro = QStringLiteral("0");
        d.xBairro = texto(u"dest_xbairro");
        d.cMun = inteiro(u"dest_cmun");
        d.xMun = texto(u"dest_xmun");
        d.CEP = Digitos(texto(u"dest_cep"));
        d.UF = texto(u"dest_uf");
        d.cPais = inteiro(u"dest_cpais");
        d.xPais = texto(u"dest_xpais");
    };
    c.dest.xNome = texto(u"dest_xnome");
    enderecoCliente(c.dest.enderDest);
    c.dest.CNPJCPF = texto(u"dest_cnpjcpf");
    c.dest.IE = IEParte(c.dest.CNPJCPF, texto(u"dest_ie"));
    c.dest.fone = texto(u"dest_fone");

    // The dispatcher is the company again, so its data is taken from the issuer filled above.
    c.exped.xNome = emitente.xNome;
    c.exped.CNPJCPF = emitente.CNPJ;
    c.exped.IE = emitente.IE;
    c.exped.fone = e.fone;
    enderecoEmpresa(c.exped.enderExped);

    // The receiver repeats the recipient, down to the registration IEParte has already worked out.
    c.receb.xNome = c.dest.xNome;
    enderecoCliente(c.receb.enderReceb);
    c.receb.CNPJCPF = c.dest.CNPJCPF;
    c.receb.IE = c.dest.IE;
    c.receb.fone = c.dest.fone;

    c.vPrest.vTPrest = Duas(q[u"vprest_vtprest"].AsFloat());
    // The amount to receive is the full price of the service, with no discount between the two.
    c.vPrest.vRec = c.vPrest.vTPrest;

    // The column is numeric and loses the leading zero the code needs: 0 is padded to "00", while
    // 40 stays "40".
    const QString cstTexto = QStringLiteral("%1").arg(inteiro(u"icms_cst"), 2, 10, QLatin1Char('0'));
    const dfe::TdfeCSTIcms cst = StrToCSTICMS(ok, cstTexto);
    if (!ok)
        Recusar(QStringLiteral("Não foi possível obter a CST com o valor: ") + texto(u"icms_cst"));
    TICMS& icms = c.imp.ICMS;
    // The document carries its own CST; only 00, 20 and 40/41/51 get their values.
    icms.SituacaoICMS = cst;
    icms.ICMS90.CST = cst;
    // Rounded once for both cases below, so CST 00 and CST 20 carry amounts formed in the same
    // way.
    const Currency vBC = Duas(q[u"icms_vbc"].AsFloat()), pICMS = Duas(q[u"icms_picms"].AsFloat()),
                   vICMS = Duas(q[u"icms_vicms"].AsFloat()), pRedBC = Duas(q[u"icms_predbc"].AsFloat());
    switch (cst) {
    case dfe::cst00:
        icms.ICMS00 = {cst, vBC, pICMS, vICMS};
        break;
    case dfe::cst20:
        icms.ICMS20.CST = cst;
        icms.ICMS20.pRedBC = pRedBC;
        icms.ICMS20.vBC = vBC;
        icms.ICMS20.pICMS = pICMS;
        icms.ICMS20.vICMS = vICMS;
        break;
    case dfe::cst40:
    case dfe::cst41:
    case dfe::cst51:
        icms.ICMS45.CST = cst;
        break;
    default:
        break;
    }

    TInfCarga& carga = c.infCTeNorm.infCarga;
    carga.vCarga = Duas(q[u"vcarga"].AsFloat());
    carga.proPred = texto(u"propred");
    double pesoBruto = 0;
    double volumes = 0;
    TInfNFeCollection& notas = c.infCTeNorm.infDoc.infNFe;
    for (q.First(); !q.Eof(); q.Next()) {
        const double nfPeso = q[u"nfpesobruto"].AsFloat();
        // The invoice's own weight wins and the items' sum only fills in for it. Two invoices, one
        // of 120.50 and one without weight whose items add up to 30.25, give 150.75.
        pesoBruto += nfPeso > 0 ? nfPeso : q[u"uve_pesobruto"].AsFloat();
        volumes += q[u"nfvol"].AsFloat();
        if (ide.tpCTe == tcNormal)
            notas.Add()->chave = texto(u"infnfe_chave");
    }
    // The loop left the query past its last row, and the insurance fields are still to be read
    // below. They are the same in every row, so the first one serves.
    q.First();
    TInfQCollectionItem& peso = *carga.infQ.Add();
    peso.cUnid = StrToCUnid(ok, QStringLiteral("01"));
    peso.tpMed = QStringLiteral("PESO BRUTO");
    peso.qCarga = ArredondarValor(pesoBruto, 2);
    TInfQCollectionItem& volume = *carga.infQ.Add();
    volume.cUnid = StrToCUnid(ok, QStringLiteral("03"));
    volume.tpMed = QStringLiteral("VOLUME");
    volume.qCarga = volumes;

    TSegCollectionItem& seguro = *c.infCTeNorm.seg.Add();
    seguro.respSeg = StrToRespSeguro(ok, QString::number(inteiro(u"seg_respseg")));
    // An unknown code raises, so the CT-e is left out instead of going with a wrong insurance
    // party.
    if (!ok)
        Recusar(QStringLiteral("Não foi possível obter o Responsável pelo segudo com o valor : ") +
                texto(u"seg_respseg"));
    seguro.xSeg = texto(u"seg_xseg");

    TRodo& rodo = c.infCTeNorm.rodo;
    rodo.RNTRC = QStringLiteral("00000000");
    // Delivery is expected on the day after issue; addDays carries over the end of a month or
    // year.
    rodo.dPrev = QDateTime(emissao.addDays(1), QTime(0, 0));
    rodo.lota = StrToLotacao(ok, QStringLiteral("0"));
}

// Returns false when there is nothing to send, when the issuer's data is incomplete or when a step
// raises. A true result does not promise a document: if every CT-e failed to load, the list is
// empty, which Enviar checks for itself.
bool TServicoCTe::GerarXML()
{
    try {
        const QList<int> codigos = Codigos();
        if (codigos.isEmpty()) {
            Notificar(QStringLiteral("Não foram informados CTe's para envio"), tmErro);
            return false;
        }
        if (const QString emitente = MotivoEmitenteIncompleto(Sessao().Empresa, QStringLiteral("CT-e"));
            !emitente.isEmpty()) {
            Notificar(emitente, tmErro);
            return false;
        }
        // All the codes pass through invoicing before the first is loaded, because the document
        // query accepts only CT-es in status FT. An exception here ends the whole batch, unlike
        // one in the loading below.
        for (const int codigo : codigos)
            TServicoCTeFaturar(codigo).Faturar();

        TConhecimentos& lista = Componente().Conhecimentos();
        // Documents left by an earlier operation on the shared component would otherwise be signed
        // and sent again.
        lista.Clear();
        for (const int codigo : codigos) {
            // The count before loading is also the index the new document will take. With two
            // loaded and the third failing halfway, the count is 3 and index 2 is removed; if it
            // failed before the append, nothing is.
            const int antes = lista.Count();
            try {
                CarregarConhecimento(codigo);
            } catch (const std::exception& e) {
                // A document half built is dropped; the others go on.
                if (lista.Count() > antes)
                    lista.Remover(antes);
                // The next codes go on only with a listener set; without one this call raises and
                // the outer catch ends the run.
                Notificar(QStringLiteral("Problema ao Gerar CT-e:") + QString::number(codigo) + QStringLiteral("\r\n") +
                              TextoDe(e),
                          tmErro);
            }
        }

        Notificar(QStringLiteral("Gerando..."));
        lista.GerarCTe();
        // The layout's schema requires the signature: the document is validated as it is sent, signed (signing
        // files it).
        Notificar(QStringLiteral("Assinando..."));
        lista.Assinar();
        Notificar(QStringLiteral("Validando..."));
        lista.Validar();

        for (int i = 0; i < lista.Count(); ++i) {
            Conhecimento& c = lista[i];
            Notificar(QStringLiteral("Atualizando Chave...") + c.CTe.infCTe.Id);
            m_cte->Abrir(c.CTe.ide.cCT);
            TDataSet& x = m_cte->QCTeXML;
            // A key already stored is kept, so generating the same CT-e again does not replace it.
            if (!x.IsEmpty() && !x[u"ctexmlchave"].AsString().trimmed().isEmpty())
                continue;
            GravarXML(*m_cte, c.CTe.ide.cCT, [&](TDataSet& xml) { xml[u"ctexmlchave"].SetAsString(c.GetNumID()); });
        }
        Notificar(QStringLiteral("Arquivo Gerado"), tmSucesso);
        return true;
    } catch (const std::exception& e) {
        Notificar(TextoDe(e), tmErro);
        return false;
    }
}

// Does nothing more when GerarXML fails, since that method has already reported the reason.
void TServicoCTe::Enviar()
{
    try {
        if (!GerarXML())
            return;
        TVUVuCTe& componente = Componente();
        if (componente.Conhecimentos().Count() == 0)
            Recusar(QStringLiteral("Não foi encontrado nenhum conhecimento"));
        Notificar(QStringLiteral("Enviando CTe"));
        try {
            componente.Enviar(qint64(1), true, false);
        } catch (...) {
            // The list is emptied on failure too, so these documents do not stay in the component
            // for the next operation; the rethrow lets the outer catch report the error.
            componente.Conhecimentos().Clear();
            throw;
        }
        const TCTeRecepcao& r = componente.WebServices().Recepcao;
        Notificar(QStringLiteral("Envio CTe"));
        Notificar(QStringLiteral("tpAmb: ") + TpAmbToStr(r.TpAmb));
        Notificar(QStringLiteral("verAplic: ") + r.verAplic);
        Notificar(QStringLiteral("cStat: ") + QString::number(r.cStat));
        Notificar(QStringLiteral("cUF: ") + QString::number(r.cUF));
        Notificar(QStringLiteral("xMotivo: ") + r.xMotivo);
        Notificar(QStringLiteral("xMsg: ") + r.Msg);
        Notificar(QStringLiteral("Recibo: ") + r.Recibo);
        Notificar(QStringLiteral("Protocolo: ") + r.Protocolo);
        // The protocols the answer carried: the synchronous one, or the batch result's.
        int protocolos = r.Protocolo.trimmed().isEmpty() ? 0 : 1;
        // The batch result is looked at only when the answer had no protocol but did bring a
        // receipt. The outcome decides which messages follow.
        if (protocolos == 0 && !r.Recibo.trimmed().isEmpty())
            protocolos = int(componente.WebServices().RetRecepcao.CTeRetorno.ProtDFe.Count());
        if (protocolos == 0)
            Notificar(QStringLiteral("Nenhuma informação de retorno encontrada."));
        for (int i = 0; i < protocolos; ++i)
            Notificar(QStringLiteral("Gravando retorno."));
        componente.Conhecimentos().Clear();
    } catch (const std::exception& e) {
        Notificar(TextoDe(e), tmErro);
    }
}

// The try is inside the loop, so with a listener set a CT-e that fails is reported and the next
// ones are still consulted.
void TServicoCTe::Consultar()
{
    for (const int codigo : Codigos()) {
        try {
            m_cte->Abrir(codigo);
            // The stored key may carry a prefix or punctuation, and only its digits are sent.
            const QString chave = ExtrairDigitos(m_cte->QCTeXML[u"ctexmlchave"].AsString());
            Notificar(QStringLiteral("Consultando CTe chave: ") + chave);
            TVUVuCTe& componente = Componente();
            componente.Consultar(chave, false);
            const TCTeConsulta& r = componente.WebServices().Consulta;
            // 150 is an authorisation given after the deadline: stored as 100 is.
            if (TVUVuCTe::CstatConfirmado(r.cStat) && !r.Protocolo.trimmed().isEmpty()) {
                // A confirmed status without a protocol is not stored. These columns are read
                // elsewhere: the cancellation sends the protocol to the authority, and Imprimir
                // puts protocol and status on the printed document.
                GravarXML(*m_cte, codigo, [&](TDataSet& x) {
                    x[u"ctexml_infprot_nprot"].SetAsString(r.Protocolo.trimmed());
                    x[u"ctexml_infprot_dhrecbto"].SetAsString(r.DhRecbto.toString(QStringLiteral("dd/MM/yyyy hh:mm")));
                    // Cut to 254 characters, so a long reason from the authority is shortened
                    // rather than stored whole.
                    x[u"ctexml_infprot_msg"].SetAsString(r.xMotivo.left(254));
                    x[u"ctexml_infprot_cstat"].SetAsString(QString::number(r.cStat));
                });
            }
            Notificar(r.xMotivo);
        } catch (const std::exception& e) {
            Notificar(TextoDe(e), tmErro);
        }
    }
}

// The try surrounds the whole loop, so the first CT-e that fails ends the printing and the ones
// after it are not tried, unlike in Consultar.
void TServicoCTe::Imprimir()
{
    try {
        Notificar(QStringLiteral("Iniciando Impressão"));
        TVUVuCTe& componente = Componente();
        for (const int codigo : Codigos()) {
            m_cte->Abrir(codigo);
            // Emptied on every turn so that index 0 below is the document just loaded.
            componente.Conhecimentos().Clear();
            const QDateTime emissao(m_cte->QCTe[u"ctedtemi"].AsDate(), QTime(0, 0));
            // The path is rebuilt from the issue date and the key's digits, so it depends on the
            // folder settings made in Configurar and on a key having been stored by GerarXML.
            const QString arquivo = componente.Configuracoes().Arquivos().GetPathCTe(emissao, {}, {}, 0) +
                                    QStringLiteral("/") +
                                    ExtrairDigitos(m_cte->QCTeXML[u"ctexmlchave"].AsString()) +
                                    QStringLiteral("-cte.xml");
            componente.Conhecimentos().LoadFromFile(arquivo);
            Conhecimento& c = componente.Conhecimentos()[0];
            // The protocol comes from the database row, where Consultar stores it, and replaces
            // whatever the file held.
            c.CTe.procCTe.nProt = m_cte->QCTeXML[u"ctexml_infprot_nprot"].AsString().trimmed();
            const QString status = m_cte->QCTeXML[u"ctexml_infprot_cstat"].AsString().trimmed();
            // With no stored status, the one loaded from the file stays.
            if (!status.isEmpty())
                c.CTe.procCTe.cStat = status.toInt();
            Notificar(QStringLiteral("Imprimindo CTe:") + c.NomeArq);
            c.Imprimir();
        }
    } catch (const std::exception& e) {
        Notificar(TextoDe(e), tmErro);
    }
}

// Wraps the shared component as the authority the cancellation service talks to and passes its
// messages on to this object's listener. The success message is reached only if the service
// returned without raising.
void TServicoCTe::Cancelar(int Codigo, const QString& Justificativa)
{
    try {
        // Lives until the end of the try, longer than the call that receives its address.
        TAutoridadeCTe autoridade(Componente());
        TServicoCTeCancelamento cancelamento;
        cancelamento.AoMensagem = [this](const QString& Texto, int Tipo) { Notificar(Texto, Tipo); };
        cancelamento.Cancelar(&autoridade, Codigo, Justificativa);
        Notificar(QStringLiteral("CTe cancelado com sucesso"));
    } catch (const std::exception& e) {
        Notificar(TextoDe(e), tmErro);
    }
}

// Uses the same log name as SalvarLog; the two have to change together for this path to lead to
// the text written there.
QString TServicoCTe::ArquivoLog()
{
    return ArquivoLogDoDia(QStringLiteral("CTe"));
}

QString TServicoCTe::SalvarLog(const QString& Texto)
{
    return AnexarLogDoDia(QStringLiteral("CTe"), Texto);
}

} // namespace tavoren
