/*
 * Builds the sales data sets with their field definitions and update keys, and wires the events
 * that tie them to the database and to the open screens. Most registers share one cycle: a new
 * record gets key 0, BeforePost draws the real key, Post leaves the row in the update cache and
 * AfterPost writes it. Regions, channels and campaigns extend that cycle, routes replace part of
 * it, and banks have their own because their code is typed. Screens are looked up by class name
 * when an event fires, and a closed one is skipped. The common wiring must run before the special
 * ones, which copy or overwrite its handlers.
 */
#include "UnDMVen.h"

#include "UnTelaMontagemCarga.h"
#include "framework/crud/EventosPermissao.h"
#include "framework/crud/UnBaseCRUD.h"
#include "framework/data/EventosConsulta.h"
#include "framework/widgets/EventosDataSet.h"
#include "framework/widgets/EventosFormulario.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/VerificacoesDataSet.h"

#include <QAbstractButton>
#include <QPointer>

namespace tavoren {

namespace {

using TF = TFieldType;

// Holds the module that DMVen() hands out. It is a plain pointer that owns nothing: the
// constructor sets it and the destructor clears it.
TDMVen*& atual()
{
    static TDMVen* modulo = nullptr;
    return modulo;
}

// A key column: the label is fixed and just the display format varies, as the registers use codes
// of different widths.
TFieldDef codigo(const char* nome, const char* formato)
{
    return TFieldDef(nome).DisplayLabel(QStringLiteral("Código")).DisplayFormat(QString::fromLatin1(formato));
}

// The label goes through fromUtf8 because the literals carry accented letters such as "Descrição";
// column names are plain ASCII, for which fromLatin1 is enough.
TFieldDef texto(const char* nome, const char* rotulo, int tamanho, bool obrigatorio = false)
{
    return TFieldDef(nome).DisplayLabel(QString::fromUtf8(rotulo)).Size(tamanho).Required(obrigatorio);
}

TFieldDef campo(const char* nome, const char* rotulo = "", const char* formato = "")
{
    return TFieldDef(nome).DisplayLabel(QString::fromUtf8(rotulo)).DisplayFormat(QString::fromLatin1(formato));
}

// The keys must together identify one row of the table, since the update statements locate the row
// by them. That is why company-dependent sets pass several columns.
TUpdateSQL tabela(const char* nome, const QStringList& chaves)
{
    return TUpdateSQL::Table(QString::fromLatin1(nome), chaves);
}

// A description read by the one-row routine ('' when nothing is found).
QString descricao(const char* sql, const QVariant& parametros)
{
    return AbrirConsultaValor(QString::fromLatin1(sql), parametros).toString();
}

// The rights a register screen read when it opened; none for any other widget.
void atualizarBarra(TDataSource& ds, QWidget* tela)
{
    // A null screen takes neither branch, so events that fire while the register is closed leave
    // the toolbar alone.
    if (auto* crud = qobject_cast<TFormBaseCRUD*>(tela))
        AtualizarBarraFerramentas(&ds, tela, crud->PodeInserir(), crud->PodeAlterar(), crud->PodeExcluir());
    else if (tela)
        AtualizarBarraFerramentas(&ds, tela, false, false, false);
}

// Each rule gives the table, key, key sequence, field to focus on a new record and screen class.
// LigarCadastro keeps pointers to these rules and to their screen names inside handlers, so they
// need static lifetime. The region focuses its supervisor, having no description column of its
// own.
const TRegraCadastroVen kReg{"reg", "regcod", "seq_reg", "regfunparcod", "TFormReg"};
const TRegraCadastroVen kRota{"rota", "rotacod", "seq_rota", "rotades", "TFormRota"};
const TRegraCadastroVen kPrac{"prac", "praccod", "seq_prac", "pracdes", "TFormPrac"};
const TRegraCadastroVen kRA{"ra", "racod", "seq_ra", "racod", "TFormRA"};
const TRegraCadastroVen kArea{"area_venda", "av_codigo", "seq_area_venda", "av_descricao", "TFormArea_Venda"};
const TRegraCadastroVen kCanal{"canal_atendimento", "ca_cod", "seq_canal_atendimento", "ca_des",
                               "TFormCanal_Atendimento"};
const TRegraCadastroVen kCamp{"camp", "campcod", "seq_camp", "campdes", "TFormCamp"};
const TRegraCadastroVen kCR{"cr", "crcod", "seq_cr", "crdes", "TFormCR"};
const TRegraCadastroVen kCE{"ce", "cecod", "seq_ce", "cedes", "TFormCE"};
const TRegraCadastroVen kPCred{"pcred", "pcredcod", "seq_pcred", "pcreddes", "TFormPCred"};
// Banks have just a screen name and no rule, because no sequence supplies their code.
const char* const kTelaBanco = "TFormBan";

} // namespace

TDMVen* DMVen()
{
    // Null until a module has been constructed and again after the current one is destroyed.
    return atual();
}

QWidget* TelaVen(const char* Classe)
{
    // The handlers call this at each event instead of keeping the widget, so a screen closed in
    // between is found as null and not used through a stale pointer.
    return TelaGlobal(QString::fromLatin1(Classe));
}

// Query receives the address of Us, and Ds the address of Query, so the three parts belong
// together and the object must stay where it was built.
TConjuntoVen::TConjuntoVen(const char* nome, const char* sql, std::vector<TFieldDef> campos, TUpdateSQL atualizacao,
                           bool autoEdit)
    : Us(std::move(atualizacao)), Query(QString::fromUtf8(sql), {}, &Us), Ds(&Query, autoEdit)
{
    Query.Name = QString::fromLatin1(nome);
    Query.SetFieldDefs(std::move(campos));
    // Edits stay in memory after Post until a handler applies them; the AfterPost and AfterDelete
    // handlers below exist for this.
    Query.SetCachedUpdates(true);
    // A set built without a table name or a modify statement, such as TME, has nothing to write
    // with, so the update object is detached again.
    if (Us.TableName.isEmpty() && Us.ModifySQL.isEmpty())
        Query.SetUpdateObject(nullptr);
}

// Each set is built from its query, fields and update keys; the QueryX and DsX members are then
// bound as references to the parts of those sets, so the sets have to be constructed first. The
// parameters :0, :1 and so on are positional. Update keys can be wider than the query's filter:
// CliPP is opened by client but keyed by client and plan, and NFILote adds nfiltid to the six
// columns it is opened by, so that one lot among several of the same item can be updated.
TDMVen::TDMVen(QObject* parent)
    : QObject(parent),
      Reg("QueryReg", "select * from reg where regcod = :0",
          {codigo("regcod", "0000"), campo("regfunparcod", "Supervisor").Required()}, tabela("reg", {"regcod"})),
      Rota("QueryRota", "select * from rota where rotacod = :0",
           {codigo("rotacod", "000000"), texto("rotades", "Descrição", 40, true)}, tabela("rota", {"rotacod"})),
      Prac("QueryPrac", "select * from prac where praccod = :0",
           {codigo("praccod", "000000"), texto("pracdes", "Descrição", 40, true)}, tabela("prac", {"praccod"})),
      RA("QueryRA", "select * from ra where racod = :0",
         {codigo("racod", "00000"), texto("rades", "Descrição", 40, true)}, tabela("ra", {"racod"})),
      Area_Venda("QueryArea_Venda", "select * from area_venda where av_codigo = :0",
                 {codigo("av_codigo", "0000"), texto("av_descricao", "Descrição", 80)},
                 tabela("area_venda", {"av_codigo"})),
      Canal_Atendimento("QCanal_Atendimento", "select * from canal_atendimento where ca_cod = :0",
                        {campo("ca_cod", "Código"), texto("ca_des", "Descrição", 40, true),
                         campo("ca_dt_vinc_inicio", "Data inicial do vínculo", "dd/mm/yyyy").Required(),
                         campo("ca_dt_vinc_final", "Data final do vínculo", "dd/mm/yyyy"),
                         texto("ca_ativo", "Situação", 1)},
                        tabela("canal_atendimento", {"ca_cod"})),
      Camp("QueryCamp", "select * from camp where campcod=:0",
           {codigo("campcod", "0000"), texto("campdes", "Descrição", 40, true), texto("campsigla", "Sigla", 1, true),
            campo("campdlanc", "DLanc"), campo("campfunparcod", "Funcionário"), campo("campdini", "Data Início"),
            campo("campdfim", "Data Fim")},
           tabela("camp", {"campcod"})),
      CR("QueryCR", "select * from cr where crcod=:0",
         {codigo("crcod", "0000"), texto("crdes", "Descrição", 40, true), campo("crdesc", "Desconto"),
          texto("crsigla", "Sigla", 2)},
         tabela("cr", {"crcod"})),
      CE("QueryCE", "select * from ce where cecod=:0",
         {codigo("cecod", "0000"), texto("cedes", "Descrição", 40, true), texto("cesigla", "Sigla", 1, true)},
         tabela("ce", {"cecod"})),
      PCred("QueryPCred", "select * from pcred where pcredcod = :0",
            {codigo("pcredcod", ""), texto("pcreddes", "Descrição", 40, true), texto("pcredorg", "Órgão", 2)},
            tabela("pcred", {"pcredcod"})),
      Ban("QueryBan", "select * from ban where bancod = :0",
          {codigo("bancod", "000").Required(), texto("bandes", "Descrição", 40, true)}, tabela("ban", {"bancod"})),
      CliPP("QueryCliPP", "select * from clipp where clippcliparcod=:0",
            {campo("clippcliparcod"), campo("clippppcod"), campo("clippclpcod"),
             campo("clipppercfin", "", "#,##0.00"), campo("clippdesc", "", "#,##0.00"), campo("clippprorrog"),
             campo("clipptipo"), texto("clippparc", "", 40),
             campo("clipp_pp_pz_medio"), TFieldDef("CliPPCLPDes").Calculated(TF::ftString, 40),
             TFieldDef("CliPPPPDes").Calculated(TF::ftString, 40),
             TFieldDef("CliPPCLPQtdeDias").Calculated(TF::ftString, 40)},
            tabela("clipp", {"clippcliparcod", "clippppcod"})),
      CRTC("QueryCRTC",
           "select * from crtc where crtccrcod=:0 and crtcempparcod =:1 order by crtccrcod,crtctccod",
           {campo("crtcempparcod"), campo("crtctccod", "Tipo Cob."), campo("crtccrcod"),
            campo("crtcperccom", "% Comissão"), campo("crtcpercdesc", "% Desconto"), campo("crtcpercded", "% Dedução"),
            TFieldDef("CrtctcDes").DisplayLabel(QStringLiteral("Descrição")).Calculated(TF::ftString, 254)},
           tabela("crtc", {"crtcempparcod", "crtccrcod", "crtctccod"})),
      EstGT("QueryEstGT", "select * from estgt where estgtestempparcod=:0 and estgtestprocod=:1",
            {campo("estgtestempparcod"), campo("estgtestprocod"), texto("estgtufsiglaorig", "", 2),
             texto("estgtufsigladest", "", 2), campo("estgtgtcod"), TFieldDef("GTDes").Calculated(TF::ftString, 40)},
            tabela("estgt", {"estgtestempparcod", "estgtestprocod", "estgtufsiglaorig", "estgtufsigladest"})),
      Loc("QueryLoc", "select * from loc where loccod = :0",
          {codigo("loccod", "000000"), texto("locdes", "Descrição", 40, true),
           campo("locpraccod", "Praça", "000000").Required(), campo("locmuncod", "Município", "000000000").Required(),
           campo("locrotacod", "Rota", "000000").Required(), campo("loclpcod", "Livro de Preços", "00000").Required(),
           campo("locseq", "", "000"), campo("locdist", "", "00000")}),
      Cliente_Grupo("QueryCliente_Grupo", "select * from cliente_grupo where cg_codigo = :0",
                    {codigo("cg_codigo", "0000"), texto("cg_descricao", "Descrição", 80),
                     texto("cg_sigla", "Sigla", 10)}),
      Cli("QueryCli", "select * from cli join par on parcod=cliparcod where cliparcod = :0", {}),
      CliTC("QueryCliTC", "select * from clitc where clitccliparcod=:0",
            {campo("clitccliparcod"), campo("clitctccod", "Código"), campo("clitcseq", "seq."),
             TFieldDef("CliTCTCDes").Calculated(TF::ftString, 40)}),
      RCA("QueryRCA", "select * from rca where (rcaparcod = :0)",
          {codigo("rcaparcod", "00000000"), campo("rcacrcod", "Categoria"), texto("rcafili", "Filiação", 80),
           campo("rcadnasc", "Data de Nascimento"), campo("rcabancod", "Banco"), texto("rcaag", "Agência", 10),
           texto("rcacc", "Conta Corrente", 10), campo("rcapis", "PIS"), campo("rcalim", "Limite"),
           texto("rcaav", "Área de Venda", 1), campo("rca_cva_id", "Classificação do Vendedor"),
           campo("rca_d_debcred", "Data Definição"), campo("rca_cv_id"), texto("rca_tipo_comissao", "", 1),
           campo("rcasupparcod", "Supervisor"), campo("rca_debcred", "Déb/Créd"), campo("rcamargempedido")}),
      Mot("QueryMot", "select * from mot where (motparcod = :0)",
          {codigo("motparcod", "00000000"), campo("motcrcod", "Categoria"), texto("motcnhcat", "Categoria CNH", 2),
           campo("motcnhreg", "Registro CNH")}),
      Vei("QueryVei", "select * from vei where veicod= :0",
          {campo("veicod"), texto("veides", "Descrição Veiculo", 40), texto("veiplaca", "Placa", 10),
           campo("veimotcod"), campo("vei_capacidade"), campo("vei_volume"), texto("veiufplaca", "", 2),
           texto("vei_rntc", "RNTRC", 50)}),
      PP("QueryPP", "select * from pp where ppcod=:0",
         {codigo("ppcod", "00000"), texto("ppdes", "Descrição", 254, true),
          campo("pptipo", "tipo", "00000").Required(), texto("ppparc", "", 254, true),
          campo("ppclpcod", "Coluna").Required(), texto("ppcom", "Comercializa", 1),
          texto("ppcomav", "Comercializa no Força de Vendas", 1), texto("ppdispcompra", "", 1),
          campo("ppnumparc")},
         tabela("pp", {"ppcod"}), /*autoEdit*/ true),
      CLP("QueryCLP", "Select * from CLP where clpcod = :0",
          {codigo("clpcod", "00000"), texto("clpdes", "Descrição", 40, true),
           campo("clpqtdedias", "Qtde. de Dias", "000").Required(), texto("clp_impr_lp", "Impr.Livro.Preço", 1),
           texto("clpcom", "", 1), texto("clpcomav", "", 1)},
          tabela("clp", {"clpcod"})),
      LP("QueryLP", "Select * from lp where lpcod = :0",
         {codigo("lpcod", "00000"), texto("lpdes", "Descrição", 40), campo("lppercfin", "% Maj.")}),
      GT("QueryGT", "select * from gt where gtcod=:0",
         {campo("gtcod"), texto("gtdes", "Descrição", 40), campo("gtcfopcod", "CFOP"), texto("gtisento", "Isento", 1),
          campo("gtpauta", "Pauta"), campo("gtpercrbcicms", "%Red.B.C."), campo("gtaliqicms", "Aliq ICMS"),
          campo("gtpautaret", "Pauta ST"), campo("gtaliqicmsret", "Aliq. ICMS ST"), campo("gtaliqiva", "IVA"),
          texto("gtcst", "Código Da Situação Tributária", 4), campo("gtpercrbcicmsret", "% Red. ICMS ST"),
          campo("gtpautancontricms"), campo("gtpercrbcicmsncontricms"), campo("gtaliqicmsncontricms"),
          texto("gtlegenda", "", 10), texto("gtcstncontricms", "", 4),
          campo("gt_perc_desconto_isencao", "% de Desconto para Isenção condicional"), campo("gtcfopncontricms"),
          campo("gtmodbcicms"), campo("gtmodbcicmsncontr"), campo("gtmodbcicmsret"), campo("gtpautaretncontr"),
          campo("gtaliqicmsretncontr"), campo("gtpercrbcicmsretncontr"), campo("gtaliqivancontr"),
          campo("gtmodbcicmsretncontr"), texto("gtisentoncontricms", "", 1)}),
      TME("QueryTME", "select * from tme",
          {campo("tmecod"), texto("tmedes", "", 40), texto("tmettme", "", 1)}, {}, /*autoEdit*/ true),
      Car("QueryCar",
          "select carcod,carempparcod, carsta, carveicod,carparcod,carmotparcod from car where carcod =:0 and "
          "carempparcod = :1",
          {codigo("carcod", "0000000000"), texto("carsta", "Status", 2), campo("carempparcod", "Empresa"),
           campo("carveicod", "Veículo"), campo("carparcod"), campo("carmotparcod"),
           TFieldDef("CarsDataHora").Calculated(TF::ftDateTime),
           TFieldDef("Qtde").DisplayFormat(QStringLiteral("00000")).Calculated(TF::ftInteger),
           TFieldDef("Valor").DisplayFormat(QStringLiteral("#,##0.00")).Calculated(TF::ftFloat),
           TFieldDef("Peso").DisplayFormat(QStringLiteral("#,##0.00")).Calculated(TF::ftFloat),
           TFieldDef("Volume").DisplayFormat(QStringLiteral("#,##0.00")).Calculated(TF::ftFloat)}),
      NF("QueryNF", "select * from nf where nfnum = :0 and nfserie = :1 and nfparcod = :2 and nfempparcod = :3", {},
         tabela("nf", {"nfempparcod", "nfparcod", "nfnum", "nfserie"})),
      NFI("QueryNFI",
          "select * from nfi where (nfinfnum=:0) and (nfinfserie=:1) and (nfinfparcod=:2) and (nfinfempparcod=:3)", {},
          tabela("nfi", {"nfinfempparcod", "nfinfparcod", "nfinfnum", "nfinfserie", "nfipprocod", "nfipuvessegcod"}),
          /*autoEdit*/ true),
      NFILote("QueryNFILote",
              "select * from nfilote where  nfiltnfnum =:0 and nfiltnfserie =:1 and nfiltnfparcod =:2 and "
              "nfiltnfempparcod =:3 and nfiltprocod=:4 and nfiltuvessegcod=:5",
              {},
              tabela("nfilote", {"nfiltnfempparcod", "nfiltnfparcod", "nfiltnfnum", "nfiltnfserie", "nfiltprocod",
                                 "nfiltuvessegcod", "nfiltid"}),
              /*autoEdit*/ true),
      QueryReg(Reg.Query), QueryRota(Rota.Query), QueryPrac(Prac.Query), QueryRA(RA.Query),
      QueryArea_Venda(Area_Venda.Query), QCanal_Atendimento(Canal_Atendimento.Query), QueryCamp(Camp.Query),
      QueryCR(CR.Query), QueryCE(CE.Query), QueryCliPP(CliPP.Query), QueryCRTC(CRTC.Query), QueryEstGT(EstGT.Query),
      QueryLoc(Loc.Query), QueryCliente_Grupo(Cliente_Grupo.Query), QueryCli(Cli.Query), QueryCliTC(CliTC.Query),
      QueryRCA(RCA.Query), QueryMot(Mot.Query), QueryVei(Vei.Query), QueryPP(PP.Query), QueryCLP(CLP.Query),
      QueryLP(LP.Query), QueryGT(GT.Query), QueryTME(TME.Query), QueryCar(Car.Query), QueryNF(NF.Query),
      QueryNFI(NFI.Query), QueryNFILote(NFILote.Query), QueryPCred(PCred.Query), QueryBan(Ban.Query),
      DsReg(Reg.Ds), DsRota(Rota.Ds), dsPrac(Prac.Ds), DsRA(RA.Ds), DsArea_Venda(Area_Venda.Ds),
      DSCanal_Atendimento(Canal_Atendimento.Ds), DsCamp(Camp.Ds), DsCR(CR.Ds), DsCE(CE.Ds), DsCliPP(CliPP.Ds),
      DsCRTC(CRTC.Ds), DsEstGT(EstGT.Ds), DsLoc(Loc.Ds), DsCliente_Grupo(Cliente_Grupo.Ds), DsCli(Cli.Ds),
      DsCliTC(CliTC.Ds), DsRCA(RCA.Ds), DsMot(Mot.Ds), DsVei(Vei.Ds), DsPP(PP.Ds), DSCLP(CLP.Ds), DSLP(LP.Ds),
      DsGT(GT.Ds), DsTME(TME.Ds), DsCar(Car.Ds), DsNF(NF.Ds), DsNFI(NFI.Ds), DsNFILote(NFILote.Ds),
      DsPCred(PCred.Ds), DsBan(Ban.Ds)
{
    setObjectName(QStringLiteral("DMVen"));
    // Published before the wiring starts. A module built later simply takes the place of an
    // earlier one.
    atual() = this;
    // Pairs each plain register with its rule. The handlers keep pointers into the sets, which is
    // sound because the sets are members and live as long as the handlers do.
    for (auto [c, r] : {std::pair{&Reg, &kReg}, {&Rota, &kRota}, {&Prac, &kPrac}, {&RA, &kRA}, {&Area_Venda, &kArea},
                        {&Canal_Atendimento, &kCanal}, {&Camp, &kCamp}, {&CR, &kCR}, {&CE, &kCE},
                        {&PCred, &kPCred}})
        LigarCadastro(*c, *r);
    // Has to follow the loop: it copies the handlers LigarCadastro installed and wraps them. Run
    // earlier, it would copy empty ones, and the loop would then overwrite its additions.
    LigarRegiao();
    LigarBanco();
    LigarCalculados();
    LigarCarga();
    LigarNotas();
}

TDMVen::~TDMVen()
{
    // Clears the pointer only if it still names this object, so destroying an older module does
    // not unregister a newer one.
    if (atual() == this)
        atual() = nullptr;
}

// Finds the rule by the address of the data set, not by its name. Sets outside the common pattern,
// such as banks, loads and invoices, give null, so callers must test the result.
const TRegraCadastroVen* TDMVen::Regra(const TDataSet& DataSet) const
{
    for (const auto& [ds, regra] : m_regras)
        if (ds == &DataSet)
            return regra;
    return nullptr;
}

// ---- the common pattern of the registers --------------------------------------------------------------------------

void TDMVen::LigarCadastro(TConjuntoVen& c, const TRegraCadastroVen& regra)
{
    // Recorded for Regra, which later answers from this list.
    m_regras.emplace_back(&c.Query, &regra);
    // The names are copied into strings that the handlers capture by value. The screen name stays
    // a bare pointer, as it refers to a literal that lasts for the whole run.
    const QString tabelaNome = QString::fromLatin1(regra.Tabela);
    const QString chave = QString::fromLatin1(regra.Chave);
    const QString sequencia = QStringLiteral("select nextval ('%1')").arg(QLatin1String(regra.Sequencia));
    const QString foco = QString::fromLatin1(regra.CampoFoco);
    TDataSource* ds = &c.Ds;
    const char* tela = regra.Tela;

    c.Query.OnNewRecord = [chave, foco](TDataSet& d) {
        // 0 is a placeholder until the post. A new record that is cancelled therefore uses up no
        // number from the sequence.
        d[chave].SetAsInteger(0);
        d[foco].FocusControl();
    };
    c.Query.BeforePost = [ds, tabelaNome, chave, sequencia](TDataSet& d) {
        PrepararSQLGravacao(*ds, tabelaNome, {chave});
        // Only an insert draws a number; an edited row must keep its key or the update would miss
        // it. A new route shows 0 while typed and becomes, say, 125 if that is what seq_rota
        // gives. PostgreSQL does not take back a nextval, so a write that fails after this leaves
        // a gap in the codes.
        if (d.State() == TDataSetState::dsInsert)
            d[chave].SetAsInteger(AbrirConsultaValor(sequencia).toInt());
    };
    // Post has only moved the row into the cache; this sends it to the database.
    c.Query.AfterPost = [ds](TDataSet&) { AplicarAtualizacoesPendentes(*ds, true); };
    // The deletion is cached as well, so it is applied first and the toolbar is refreshed
    // afterwards, for the state that remains.
    c.Query.AfterDelete = [ds, tela](TDataSet&) {
        AplicarAtualizacoesTransacao(*ds);
        atualizarBarra(*ds, TelaVen(tela));
    };
    c.Query.AfterCancel = [ds, tela](TDataSet&) { atualizarBarra(*ds, TelaVen(tela)); };
    c.Ds.OnStateChange = [tela](TDataSource& fonte) { atualizarBarra(fonte, TelaVen(tela)); };
    // Scrolling also happens while the set is opened or refreshed with no screen up, hence the
    // test.
    c.Query.AfterScroll = [tela](TDataSet& d) {
        if (QWidget* t = TelaVen(tela))
            MostrarCodigoRegistro(t, d);
    };
}

void TDMVen::LigarRegiao()
{
    // The route screen's toolbar after a deletion and a cancel follows the rights of the open screen.
    for (TDataSetNotifyEvent* e : {&QueryRota.AfterDelete, &QueryRota.AfterCancel}) {
        // Worked out now and captured by value, because the loop's pointer e moves on to the other
        // event before either handler runs.
        const bool apagar = e == &QueryRota.AfterDelete;
        *e = [this, apagar](TDataSet&) {
            // This handler replaces the one from LigarCadastro instead of wrapping it, so it has
            // to write the deletion itself. Without this call the route would stay in the database
            // with its deletion only cached.
            if (apagar)
                AplicarAtualizacoesTransacao(DsRota);
            if (QWidget* t = TelaVen(kRota.Tela))
                AtualizarBarraFerramentasPermissoes(&DsRota, t);
        };
    }
    // A region has no name of its own: "REGIONAL " and its supervisor's. Its supervisor is chosen only while editing.
    QueryReg.AfterScroll = [base = QueryReg.AfterScroll](TDataSet& d) {
        // base is a copy taken before the assignment, so this runs the common handler and does not
        // call itself.
        base(d);
        // The two columns fill the two edits in order: the composed name, then the supervisor. A
        // supervisor described as MARIA gives "REGIONAL MARIA" and "MARIA". Both come from the
        // stored reg row, found by its code, so a supervisor chosen but not yet saved is not what
        // this shows.
        if (QWidget* t = TelaVen(kReg.Tela))
            PreencherCamposConsulta(
                QStringLiteral("select (select cast(('REGIONAL'||' '||pardes) as varchar(254)) as Descrição from par "
                               "where parcod=regfunparcod), (select pardes from par where parcod=regfunparcod) from reg "
                               "where regcod = :0"),
                d[u"regcod"].AsInteger(),
                {t->findChild<QWidget*>(QStringLiteral("EditRegDes")), t->findChild<QWidget*>(QStringLiteral("EditSupDes"))});
    };
    DsReg.OnStateChange = [base = DsReg.OnStateChange](TDataSource& fonte) {
        // The common handler refreshes the toolbar first; the button rule is an addition to it.
        base(fonte);
        if (QWidget* t = TelaVen(kReg.Tela))
            if (auto* b = t->findChild<QAbstractButton*>(QStringLiteral("bbSup")))
                b->setEnabled(fonte.DataSet() && fonte.DataSet()->IsEditing());
    };
    // A new service channel is active.
    QCanal_Atendimento.OnNewRecord = [base = QCanal_Atendimento.OnNewRecord](TDataSet& d) {
        // The common part sets the key and the focus; the default is added after it, in the same
        // new record, and the user can still change it before posting.
        base(d);
        d[u"ca_ativo"].SetAsString(QStringLiteral("S"));
    };
    // A new campaign is stamped with the server's time and the user who launched it.
    QueryCamp.BeforePost = [base = QueryCamp.BeforePost](TDataSet& d) {
        // Stamped on insert alone, so editing a campaign later keeps its original launch time and
        // user.
        if (d.State() == TDataSetState::dsInsert) {
            d[u"campdlanc"].SetAsDateTime(ObterDataHoraServidor());
            d[u"campfunparcod"].SetAsInteger(ObterCodigoUsuario().toInt());
        }
        // Called last, so that both stamps are already in the record when the common step prepares
        // the SQL and draws the code.
        base(d);
    };
}

// Banks stay out of LigarCadastro because the user types the code. It can then collide with an
// existing one or be changed in an edit, and most of what follows deals with that; the toolbar and
// code display events mirror the common ones.
void TDMVen::LigarBanco()
{
    // The code a bank had when its edit began (an insert has none).
    const auto codigoLido = [](const TDataSet& d) {
        // Both tests are needed. BeforePost sees a new bank in the insert state, but by AfterPost
        // the state has moved on and only the cached row's status still tells that it was
        // inserted.
        return d.State() == TDataSetState::dsInsert || d.UpdateStatus() == TUpdateStatus::usInserted
                   ? QVariant()
                   : d[u"bancod"].OldValue();
    };
    const auto codigoTomado = [codigoLido](const TDataSet& d) {
        // The table is searched only if the code is new or has changed. Saving bank 900 with
        // another description compares 900 with 900 and stops there; otherwise it would find its
        // own row and be refused. Changing 900 to 901 does look for 901.
        const QVariant lido = codigoLido(d);
        return (lido.isNull() || lido.toInt() != d[u"bancod"].AsInteger())
               && ExisteRegistro(QStringLiteral("select bancod from ban where bancod=:0"), d[u"bancod"].AsInteger());
    };
    const auto recusar = [] {
        // The message comes before the exception, since EAbort only breaks off the operation and
        // carries no text for the user.
        MostrarMensagem(QStringLiteral("Código do Banco já cadastrado."), tmAdvertencia);
        throw EAbort();
    };
    // No placeholder key here: the code is left for the user to type, and the focus goes straight
    // to it.
    QueryBan.OnNewRecord = [](TDataSet& d) { d[u"bancod"].FocusControl(); };
    QueryBan.BeforePost = [this, codigoTomado, recusar](TDataSet& d) {
        // An early check, without a lock, that stops the common case before the row reaches the
        // cache. It does not settle the matter; AfterPost repeats it under the lock.
        if (codigoTomado(d))
            recusar();
        PrepararSQLGravacao(DsBan, QStringLiteral("ban"), {QStringLiteral("bancod")});
    };
    // Another station may take the code between the check and the write: every bank save takes the table's one
    // lock, checks again and writes before it lets go. A code taken meanwhile is refused and the bank goes back to
    // edit with what was typed.
    QueryBan.AfterPost = [codigoTomado, recusar](TDataSet& d) {
        // With nothing cached there is nothing to write, so the table lock is not taken.
        if (!d.UpdatesPending())
            return;
        TDatabase& db = dbkuo();
        // Kept outside the try block because the refusal is raised only after the transaction has
        // ended.
        bool tomado = false;
        db.StartTransaction();
        try {
            // In PostgreSQL this mode conflicts with itself and with the locks taken by inserts,
            // updates and deletes, while plain reads go on. It is held until the commit or
            // rollback, so no other station can add a bank between the check and the write.
            ExecutarComando(QStringLiteral("lock table ban in share row exclusive mode"));
            tomado = codigoTomado(d);
            if (!tomado)
                d.ApplyUpdates();
            // When the code is taken nothing has been applied, and the rollback serves to release
            // the lock.
            tomado ? db.Rollback() : db.Commit();
        } catch (...) {
            // Reached when the lock, the check, the write or the commit fails. The lock goes
            // first, then the record returns to edit, and the original error travels on to the
            // caller.
            db.Rollback();
            d.RetomarEdicao();
            throw;
        }
        // Handled after the rollback so that the table is not locked while the user reads the
        // message.
        if (tomado) {
            d.RetomarEdicao();
            recusar();
        }
        // Clears the cache only once the database has committed; done earlier, a failed commit
        // would lose the pending change.
        d.CommitUpdates();
        if (QWidget* t = TelaVen(kTelaBanco))
            MostrarCodigoRegistro(t, d);
    };
    // As for the routes, the deletion is written here and the toolbar then follows the screen's
    // permissions, if the screen is open.
    QueryBan.AfterDelete = [this](TDataSet&) {
        AplicarAtualizacoesTransacao(DsBan);
        if (QWidget* t = TelaVen(kTelaBanco))
            AtualizarBarraFerramentasPermissoes(&DsBan, t);
    };
    QueryBan.AfterCancel = [this](TDataSet&) { atualizarBarra(DsBan, TelaVen(kTelaBanco)); };
    DsBan.OnStateChange = [](TDataSource& fonte) { atualizarBarra(fonte, TelaVen(kTelaBanco)); };
    QueryBan.AfterScroll = [](TDataSet& d) {
        if (QWidget* t = TelaVen(kTelaBanco))
            MostrarCodigoRegistro(t, d);
    };
}

// These fields exist only in memory and hold descriptions looked up from the codes in the row.
// They are computed again whenever the data set recalculates, and each computation queries the
// database, so anything added here is paid for per row.
void TDMVen::LigarCalculados()
{
    QueryCliPP.OnCalcFields = [](TDataSet& d) {
        // Three scalar subselects without a table of their own give one row in fixed positions:
        // column description, plan description, number of days. A code that finds nothing leaves
        // its own position empty without losing the others.
        const QVariantList r =
            AbrirConsultaValor(QStringLiteral("Select (select clpdes from clp where clpcod=:0),(select ppdes from pp "
                                              "where ppcod=:1),(select clpqtdedias from clp where clpcod=:2)"),
                               QVariantList{d[u"clippclpcod"].AsInteger(), d[u"clippppcod"].AsInteger(),
                                            d[u"clippclpcod"].AsInteger()})
                .toList();
        d[u"CliPPCLPDes"].SetAsString(r.value(0).toString());
        d[u"CliPPPPDes"].SetAsString(r.value(1).toString());
        // No such column: no number of days either (the empty value of a missing row is 0).
        d[u"CliPPCLPQtdeDias"].SetAsString(r.value(0).toString().isEmpty() ? QString() : r.value(2).toString());
    };
    QueryCRTC.OnCalcFields = [](TDataSet& d) {
        // Shares DescricaoTipoCobranca with the client's payment types below, so a type reads the
        // same in both grids.
        d[u"CrtctcDes"].SetAsString(DescricaoTipoCobranca(d[u"crtctccod"].AsInteger()));
    };
    QueryCliTC.OnCalcFields = [](TDataSet& d) {
        d[u"CliTCTCDes"].SetAsString(DescricaoTipoCobranca(d[u"clitctccod"].AsInteger()));
    };
    QueryEstGT.OnCalcFields = [](TDataSet& d) {
        d[u"GTDes"].SetAsString(descricao("select gtdes from gt where gtcod=:0", d[u"estgtgtcod"].AsInteger()));
    };
    // Fills in the company part of the four-column key; product and the two states are left to
    // whoever adds the row.
    QueryEstGT.OnNewRecord = [](TDataSet& d) { d[u"estgtestempparcod"].SetValue(ObterCodigoEmpresa()); };
}

void TDMVen::LigarCarga()
{
    // Static, so the scroll handler can use the list without capturing it and after this method
    // has returned.
    static const char* const telas[] = {"TFormExped", "TFormReImprMapa", "TFormImprMapaNF"};
    QueryCar.OnCalcFields = [](TDataSet& d) {
        // The subselects total all the load's invoices, and the outer join repeats that same row
        // once per invoice; distinct folds the copies into one. Three invoices of 100, 50 and 25
        // give three equal rows, reduced to one with quantity 3 and value 175. A load without
        // invoices joins to nothing, so the quantity and the sums fall back to 0.
        const QVariantList r =
            AbrirConsultaValor(
                QStringLiteral(
                    "select distinct (select distinct carsdhi from cars where carscarsta='MT' and carscarcod =carcod and "
                    "carscarempparcod =carempparcod) as carsdhi,(select count(nfnum) From nf Where nfpvcarcod =carcod and "
                    "nfempparcod =carempparcod) as qtde,(select sum(nfvc) from nf where nfpvcarcod =carcod and "
                    "nfempparcod =carempparcod ) as valorate,(select sum(nfpesob) from nf where nfpvcarcod =carcod and "
                    "nfempparcod =carempparcod ) as peso,(select sum(nfvol) from nf where nfpvcarcod =carcod and "
                    "nfempparcod =carempparcod ) as volume from nf join car on nfpvcarcod = carcod where carcod = :0 and "
                    "carempparcod = :1 "),
                QVariantList{d[u"carcod"].AsInteger(), d[u"carempparcod"].AsInteger()})
                .toList();
        d[u"CarsDataHora"].SetAsDateTime(r.value(0).toDateTime());
        d[u"Qtde"].SetAsInteger(r.value(1).toInt());
        d[u"Valor"].SetAsFloat(r.value(2).toDouble());
        d[u"Peso"].SetAsFloat(r.value(3).toDouble());
        d[u"Volume"].SetAsFloat(r.value(4).toDouble());
    };
    // The load assembly screen, while it exists and is not assembling a load of its own, follows this record.
    const auto montagem = [] {
        // Asked again at every event, so the handlers notice when the screen has been closed or
        // has begun a load of its own.
        ITelaMontagemCarga* t = ITelaMontagemCarga::Atual();
        return t && !t->Montando() ? t : nullptr;
    };
    QueryCar.BeforePost = [montagem](TDataSet&) {
        // A true answer from ValidarCarregamento is what blocks the post. With no screen to ask,
        // the load is posted without this check.
        if (ITelaMontagemCarga* t = montagem(); t && t->ValidarCarregamento())
            throw EAbort();
    };
    QueryCar.AfterEdit = [montagem](TDataSet& d) {
        // Rebuilds the tree for the load being edited, even if the record did not move.
        if (ITelaMontagemCarga* t = montagem())
            t->MontarArvoreCarga(d[u"carcod"].AsString());
    };
    QueryCar.AfterScroll = [montagem](TDataSet& d) {
        if (ITelaMontagemCarga* t = montagem()) {
            // The order matters: the code is read only after the set is known to be open and to
            // have a row. A code of 0 or less counts as no load, which covers a record not yet
            // numbered.
            const bool vazio = !d.Active() || d.IsEmpty() || d[u"carcod"].AsInteger() <= 0;
            if (!vazio) {
                t->MontarArvoreCarga(d[u"carcod"].AsString());
            } else {
                // Clears away what the previous load left on the screen and locks the capacity,
                // since there is no load to apply it to.
                t->MostrarDadosGerais(false);
                t->MostrarTotaisLivres(false);
                t->HabilitarCapacidade(false, QColor(Qt::lightGray));
            }
        }
        // These screens show the code whether or not the assembly screen is open, so the loop
        // stands outside the test above.
        for (const char* classe : telas)
            if (QWidget* t = TelaVen(classe))
                MostrarCodigoRegistro(t, d);
    };
    DsCar.OnStateChange = [montagem](TDataSource& fonte) {
        if (ITelaMontagemCarga* t = montagem()) {
            // The capacity can be typed only while the load is being edited, and the colour tells
            // the user which case applies. This also undoes the locking done by the scroll handler
            // once an edit begins.
            const bool edicao = fonte.DataSet() && fonte.DataSet()->IsEditing();
            t->HabilitarCapacidade(edicao, edicao ? QColor(Qt::white) : QColor(Qt::lightGray));
        }
        // Any load on display is enough for these buttons; unlike the capacity, they do not depend
        // on editing.
        const bool ativo = fonte.DataSet() && fonte.DataSet()->Active() && !fonte.DataSet()->IsEmpty();
        // Pairs each screen with its own button, as the names differ between them. A screen that
        // is closed, or has no such button, is passed over.
        for (const auto& [classe, botao] : {std::pair{"TFormExped", "tbExpedir"}, {"TFormReImprMapa", "tbReimprimir"},
                                             {"TFormImprMapaNF", "tbReimprimir"}})
            if (QWidget* t = TelaVen(classe))
                if (QWidget* b = t->findChild<QWidget*>(QString::fromLatin1(botao)))
                    b->setEnabled(ativo);
    };
}

} // namespace tavoren
