/*
 * Holds one import invoice and its details in cached queries and keeps them consistent through
 * dataset events. The constructor declares the columns, turns on cached updates and wires the
 * handlers, which then run as the form scrolls, inserts and posts. A scroll in QNF reopens the
 * detail queries for the invoice shown and refreshes Operacao, the operation record the form also
 * reads. Posting QNF needs items in QNFI and settles status, code and apportioned expenses before
 * the row enters the cache. GravarNFe copies header values, so it belongs after that post.
 */
#include "UnDMImportacao.h"

#include "goods/services/UnConferenciaNotaEntrada.h"

#include "framework/data/Arredondamento.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace tavoren {

namespace {

TFieldDef Rotulo(const char* nome, const char* texto)
{
    return TFieldDef(nome).DisplayLabel(QString::fromUtf8(texto));
}

TFieldDef Valor(const char* nome, const char* texto = "")
{
    return Rotulo(nome, texto).Money();
}

// Every column the invoice's rows are read and written with (the update objects write these).
std::vector<TFieldDef> Campos(std::initializer_list<const char*> Colunas, std::vector<TFieldDef> Declarados)
{
    // Declared columns come first and keep their label, size and flags; a plain name is added only
    // when no declaration has it. nfcadhorario stands in both lists of CamposNota, so it ends up
    // once, with its label and date format.
    std::vector<TFieldDef> c = std::move(Declarados);
    for (const char* coluna : Colunas)
        if (std::none_of(c.begin(), c.end(), [&](const TFieldDef& d) { return d.FieldName() == QLatin1String(coluna); }))
            c.emplace_back(coluna);
    return c;
}

std::vector<TFieldDef> CamposNota()
{
    return Campos(
        {"nfcadusuparcod", "nfcadhorario", "nfaltusuparcod", "nfalthorario", "nfcod", "nfnum", "nfhrsai", "nfvol",
         "nfnumvol", "nfpvcod", "nfplpgcod", "nftccod", "nfrcaparcod", "nfsupparcod", "nfrcaauxparcod", "nfcarcod",
         "nfcarcodorig", "nfordcar", "nftranspcod", "nfveicod", "nfmotparcod", "nfconhecfretecod", "nfpccod",
         "nfdevolnum", "nfdevolserie", "nfmotivdevolnfcod", "nfdevolnfcod", "nfespecievolume", "nfnumeracaovolume",
         "nfpesobruto", "nfpesoliq"},
        {Rotulo("nfempparcod", "Empresa").Required(), Rotulo("nfparcod", "Fornecedor").Required(),
         Rotulo("nfsta", "Situação").Size(2).Required(),
         Rotulo("nfdtemi", "Emissão").DisplayFormat(QStringLiteral("dd/mm/yyyy")).Required(),
         Rotulo("nfdtsai", "Saída").DisplayFormat(QStringLiteral("dd/mm/yyyy")),
         Rotulo("nfcadhorario", "Lançamento").DisplayFormat(QStringLiteral("dd/mm/yyyy hh:nn:ss")),
         Rotulo("nfopnfcod", "Operação").Required(), Rotulo("nfserie", "Série").Size(4), TFieldDef("nfespecie").Size(4),
         TFieldDef("nftipoemissao").Size(1), TFieldDef("nfmodelo").Size(10), TFieldDef("nftipofrete").Size(1),
         TFieldDef("nfarquivoxml").Size(100), Valor("nfvl", "Valor da Nota"), Valor("nfvlpro", "Vl Produtos"),
         Valor("nfbcicms", "BC. ICMS"), Valor("nfvlicms", "Vl. ICMS"), Valor("nfbcicmsst", "BC ICMS ST"),
         Valor("nfvlicmsst", "Vl. ICMS ST"), Valor("nfvlfrete", "Vl. Frete"), Valor("nfvlseguro", "Vl. Seguro"),
         Valor("nfvldesc", "Vl. Desconto"), Valor("nfvloutrasdesp", "Outras Despesas"), Valor("nfvlipi", "Vl. IPI"),
         Valor("nfvlisento", "Vl. Isento"), Valor("nfvloutros", "Vl. Outros")});
}

std::vector<TFieldDef> CamposItem()
{
    std::vector<TFieldDef> valores;
    for (const char* nome : {"nfivl", "nfivlunit", "nfivltabunit", "nfibcicms", "nfivlicms", "nfivlipi", "nfibcipi",
                             "nfivlpis", "nfibcpis", "nfivlcofins", "nfibccofins", "nfivlfrete", "nfivlseguro",
                             "nfivldesc", "nfivldespnrat", "nfivloutrasdesp", "nfivloutrasdespforn", "nfivlisento",
                             "nfivloutros", "nfiimpbcii", "nfiimpvlii", "nfiimpvlsiscomex", "nfibcicmsst", "nfivlicmsst"})
        valores.push_back(Valor(nome));
    valores.push_back(Rotulo("nfiimpdecimportnum", "Número da declaração de importação"));
    // These three come from the pro and uve rows joined in QNFI, not from nfi. NoUpdate keeps them
    // out of what UsNFI writes, as its table is nfi alone.
    valores.push_back(TFieldDef("prodes").NoUpdate());
    valores.push_back(TFieldDef("uvedes").NoUpdate());
    valores.push_back(TFieldDef("proref").NoUpdate());
    valores.push_back(TFieldDef("vlCusto").Calculated(TFieldType::ftFloat).DisplayLabel(QStringLiteral("Custo Previsto"))
                          .DisplayFormat(QStringLiteral("#,##0.00")));
    return Campos(
        {"nfinfcod", "nfinfempparcod", "nfinfparcod", "nfinfnum", "nfinfserie", "nfiprocod", "nfiuvecod", "nfiuvedes",
         "nfiuveun", "nfiuvemult", "nfiseq", "nfiqtde", "nfivlfreteconhecfrete", "nficustocompra", "nficustoreal",
         "nfivlvensug", "nfiforparcod", "nficfopcod", "nficstcod", "nficsosncod", "nfialiqcredsn", "nfivlcredicmssn",
         "nfivlpautaicms", "nfipercredbcicms", "nfialiqicms", "nfivlicmsefet", "nfivlpautaicmsst", "nfipercredbcicmsst",
         "nfialiqicmsst", "nficstipicod", "nfialiqipi", "nfivlpautaipi", "nficstpiscofinscod", "nfialiqpis",
         "nfivlpautapis", "nfialiqcofins", "nfivlpautacofins", "nfiaprovcredicms", "nfiaprovcredipi",
         "nfiaprovcredpiscofins", "nfiimpdecimportdt", "nfiimpcodexportador", "nfiimpufdesembaraco",
         "nfiimplocaldesembaraco", "nfiimpdtdesembaraco", "nfiimpaliqii", "nfiimpnumadicao", "nficadusuparcod",
         "nfialtusuparcod", "nficadhorario", "nfialthorario"},
        std::move(valores));
}

} // namespace

// Members are built in the order the header declares them: update objects, queries, data sources.
// The pointers passed here therefore refer to objects already built, and destruction runs the
// other way round. Moving a declaration in the header changes that, whatever the order of this
// list.
TDMImportacao::TDMImportacao(QObject* parent)
    : QObject(parent),
      UsNF(TUpdateSQL::Table(QStringLiteral("nf"), {QStringLiteral("nfcod")})),
      UsNFI(TUpdateSQL::Table(QStringLiteral("nfi"),
                              {QStringLiteral("nfinfcod"), QStringLiteral("nfiprocod"), QStringLiteral("nfiuvecod")})),
      USNFE(TUpdateSQL::Table(QStringLiteral("nfe"), {QStringLiteral("nfenfcod")})),
      UsNFOD(TUpdateSQL::Table(QStringLiteral("nfod"), {QStringLiteral("nfodnfempparcod"), QStringLiteral("nfodforparcod"), QStringLiteral("nfodnum"),
                                                        QStringLiteral("nfodserie")})),
      QNF("select * from nf where nfcod=:0 ", {}, &UsNF),
      QNFI("select nfi.*, prodes, uvedes, proref from nfi left join pro on procod = nfiprocod left join uve on "
           "uveprocod = procod and uvecod = nfiuvecod where nfinfcod = :0 order by nfiseq",
           {}, &UsNFI),
      QNFE("select * from nfe where nfenfcod=:0 ",
           {TFieldDef("nfenfcod"), TFieldDef("nfenfempparcod"), TFieldDef("nfenfnum"), TFieldDef("nfenfserie"),
            TFieldDef("nfenfparcod"), TFieldDef("nfecadusuparcod"), TFieldDef("nfecadhorario")},
           &USNFE),
      QNFOD("select * from nfod where (nfodnfnum = :0) and (nfodnfserie = :1) and (nfodnfparcod =:2) and "
            "(nfodnfempparcod = :3)",
            {}, &UsNFOD),
      // The payable is written by the finance services at the save: the installments' cache is never applied.
      QCPRPg("select cprpg.*, tcdes from cpr join cprpg on cprpgcprcod = cprcod and cprpgcprempparcod = cprempparcod "
             "left join tc on tccod = cprpgtccod where cprnfcod = :0 and cprempparcod = :1 and cprtipo = 'CPF' and "
             "cprmodg = 'NF' and cprpgsta not in ('D','X') order by cprpgcod",
             {TFieldDef("cprpgcprempparcod"), TFieldDef("cprpgcprcod"), TFieldDef("cprpgcod"), TFieldDef("cprpgtccod"),
              Valor("cprpgv", "Valor"), TFieldDef("cprpgdvenc"), TFieldDef("cprpgdvenco"), TFieldDef("cprpgsta"),
              TFieldDef("tcdes").NoUpdate()}),
      DsNF(&QNF, false),
      DsNFI(&QNFI, false),
      DsNFE(&QNFE, false),
      DsNFOD(&QNFOD, false),
      DsCPRPg(&QCPRPg, false)
{
    QNF.SetFieldDefs(CamposNota());
    QNFI.SetFieldDefs(CamposItem());
    QNFOD.SetFieldDefs(CamposDespesaNota());
    QNF.Name = QStringLiteral("QNF");
    QNFI.Name = QStringLiteral("QNFI");
    QNFE.Name = QStringLiteral("QNFE");
    QNFOD.Name = QStringLiteral("QNFOD");
    QCPRPg.Name = QStringLiteral("QCPRPg");
    // With cached updates a Post stays in memory, so details can be changed freely while the
    // invoice is typed, and QNFAfterScroll can drop them with CancelUpdates.
    for (TQuery* q : {&QNF, &QNFI, &QNFE, &QNFOD, &QCPRPg})
        q->SetCachedUpdates(true);
    QNF.OnNewRecord = [this](TDataSet& d) { QNFNewRecord(d); };
    QNF.BeforePost = [this](TDataSet& d) { QNFBeforePost(d); };
    QNF.AfterScroll = [this](TDataSet& d) { QNFAfterScroll(d); };
    QNFI.OnNewRecord = [this](TDataSet& d) { QNFINewRecord(d); };
    // The predicted unit cost is the ICMS base over the quantity: a base of 1500 for 10 units
    // shows 150. A new row has quantity 0 and shows 0 instead of being divided.
    QNFI.OnCalcFields = [](TDataSet& d) {
        const double q = d[u"nfiqtde"].AsFloat();
        d[u"vlCusto"].SetAsFloat(q > 0 ? d[u"nfibcicms"].AsFloat() / q : 0);
    };
    QNFOD.OnNewRecord = [](TDataSet& d) { d[u"nfodnfempparcod"].SetAsInteger(Sessao().Empresa); };
    QNFOD.OnCalcFields = [](TDataSet& d) { DescreverDespesaNota(d); };
    QCPRPg.OnNewRecord = [](TDataSet& d) {
        d[u"cprpgcprempparcod"].SetAsInteger(Sessao().Empresa);
        d[u"cprpgcprcod"].SetAsInteger(0);
        d[u"cprpgsta"].SetAsString(QStringLiteral("E"));
    };
}

// Gives 0 during an insert too, until QNFBeforePost has drawn the code, because QNFNewRecord
// starts nfcod at 0.
int TDMImportacao::Nota() const
{
    return QNF.Active() && !QNF.IsEmpty() ? QNF[u"nfcod"].AsInteger() : 0;
}

void TDMImportacao::CarregarOperacao()
{
    CarregarOperacaoFiscal(QNF[u"nfopnfcod"].AsInteger(), Operacao);
    // The form's IncluiItem and ValidarCondicao read CPed. Clearing it here covers both, provided
    // Operacao is loaded through this method and not by calling CarregarOperacaoFiscal directly.
    if (Operacao.Status == QLatin1String("C"))
        Operacao.CPed = false;
}

void TDMImportacao::QNFNewRecord(TDataSet& d)
{
    const QDateTime agora = QDateTime::currentDateTime();
    d[u"nfempparcod"].SetAsInteger(Sessao().Empresa);
    d[u"nfcod"].SetAsInteger(0);
    d[u"nfnum"].SetAsInteger(0);
    d[u"nfserie"].SetAsString(QStringLiteral("0"));
    d[u"nfcadhorario"].SetAsDateTime(agora);
    d[u"nfcadusuparcod"].SetAsInteger(Sessao().Usuario);
    // A valid date with an empty QTime means midnight, while nfcadhorario keeps the full time. An
    // emission dated today is therefore not later than the registration, which the form's
    // DatasExit relies on.
    d[u"nfdtemi"].SetAsDateTime(QDateTime(agora.date(), QTime()));
    d[u"nfdtsai"].SetAsDateTime(QDateTime(agora.date(), QTime()));
    d[u"nftipofrete"].SetAsString(QStringLiteral("C"));
    d[u"nftipoemissao"].SetAsString(QStringLiteral("P"));
    d[u"nfsta"].SetAsString(QStringLiteral("NA"));
    for (const char16_t* c : {u"nfvl", u"nfvlpro", u"nfbcicms", u"nfvlicms", u"nfbcicmsst", u"nfvlicmsst", u"nfvlfrete",
                              u"nfvlseguro", u"nfvldesc", u"nfvloutrasdesp", u"nfvlipi", u"nfvlisento", u"nfvloutros"})
        d[c].SetAsFloat(0);
}

void TDMImportacao::QNFINewRecord(TDataSet& d)
{
    d[u"nfinfempparcod"].SetValue(QNF[u"nfempparcod"].Value());
    d[u"nfinfparcod"].SetValue(QNF[u"nfparcod"].Value());
    for (const char16_t* c : {u"nfiqtde", u"nfivl", u"nfibcicms", u"nfibcicmsst", u"nfivlipi", u"nfivloutrasdesp"})
        d[c].SetAsFloat(0);
}

// An exception here refuses the post. The item check comes first, so an invoice without items is
// refused before a code is drawn or a field changed.
void TDMImportacao::QNFBeforePost(TDataSet& d)
{
    if (!QNFI.Active() || QNFI.IsEmpty())
        throw std::runtime_error("Informe os itens da nota fiscal.");
    CarregarOperacao();
    d[u"nfespecie"].SetAsString(Operacao.Especie);
    // Status C, or type AJ, PA or EF, gives SA; other operations give NA. The decision is taken
    // anew at each post, from the operation just reloaded.
    const bool liberada = Operacao.Status == QLatin1String("C") || Operacao.Tipo == QLatin1String("AJ") ||
                          Operacao.Tipo == QLatin1String("PA") || Operacao.Tipo == QLatin1String("EF");
    d[u"nfsta"].SetAsString(liberada ? QStringLiteral("SA") : QStringLiteral("NA"));
    // An edited invoice keeps its code, and so does an insert that already has one, which avoids
    // spending another sequence value.
    if (d.State() == TDataSetState::dsInsert && d[u"nfcod"].AsInteger() <= 0)
        d[u"nfcod"].SetAsInteger(int(ObterProximoValorSequencia(QStringLiteral("nf_nfcod_seq"))));
    RatearDespesasItens();
}

// Rewrites three columns of each item from the header. With nfvlpro 1000, freight 80 and an item
// of 250, the item takes 250 / 1000 * 80 = 20.00. What the items held there is replaced, including
// the shares IncluiItem wrote.
void TDMImportacao::RatearDespesasItens()
{
    double outras = QNF[u"nfvloutrasdesp"].AsFloat();
    // Other expenses of 50 with one document of 30 marked G and one of 20 marked otherwise give 80
    // to spread. The operation is queried once per document.
    if (QNFOD.Active())
        for (QNFOD.First(); !QNFOD.Eof(); QNFOD.Next())
            if (AbrirConsultaValor(QStringLiteral("select opnftrat from opnf where opnfcod = :0"),
                                   QNFOD[u"nfodopnfcod"].AsInteger())
                    .toString()
                    .trimmed() == QLatin1String("G"))
                outras += QNFOD[u"nfodvc"].AsFloat();
    const double produtos = QNF[u"nfvlpro"].AsFloat();
    const auto parte = [produtos](double valor, double total) {
        // Without a products total there is no proportion to take, so the shares become 0 instead
        // of a division by zero.
        return produtos != 0 ? ArredondarValor(valor / produtos * total, 2) : 0.0;
    };
    for (QNFI.First(); !QNFI.Eof(); QNFI.Next()) {
        const double v = QNFI[u"nfivl"].AsFloat();
        QNFI.Edit();
        QNFI[u"nfivlfrete"].SetAsFloat(parte(v, QNF[u"nfvlfrete"].AsFloat()));
        QNFI[u"nfivlseguro"].SetAsFloat(parte(v, QNF[u"nfvlseguro"].AsFloat()));
        QNFI[u"nfivloutrasdesp"].SetAsFloat(parte(v, outras));
        QNFI.Post();
    }
    QNFI.First();
}

void TDMImportacao::QNFAfterScroll(TDataSet& d)
{
    const bool registro = d.Active() && !d.IsEmpty();
    // A new invoice's details being typed stay.
    if (registro && d.State() == TDataSetState::dsInsert)
        return;
    // With no invoice shown the details are opened for code 0 instead of staying closed, so the
    // form can go on asking them IsEmpty.
    const int nota = registro ? d[u"nfcod"].AsInteger() : 0;
    // Changes still cached belong to the invoice being left, so they are dropped before its
    // details close.
    for (TQuery* q : {&QNFI, &QNFE, &QNFOD, &QCPRPg})
        if (q->Active())
            q->CancelUpdates();
    QNFI.Close();
    QNFI.Open(nota);
    QNFE.Close();
    QNFE.Open(nota);
    QNFOD.Close();
    // Documents are tied to the invoice by number, series, supplier and company, not by its code.
    // Changing one of those in the header changes which documents a reopen finds.
    QNFOD.Open(QVariantList{registro ? d[u"nfnum"].Value() : QVariant(0), registro ? d[u"nfserie"].Value() : QVariant(""),
                            registro ? d[u"nfparcod"].Value() : QVariant(0), Sessao().Empresa});
    QCPRPg.Close();
    QCPRPg.Open(QVariantList{nota, Sessao().Empresa});
    if (registro && d[u"nfopnfcod"].AsInteger() > 0)
        CarregarOperacao();
}

void TDMImportacao::GravarNFe()
{
    // The row is looked up by the invoice's code, so an existing one is rewritten. The header
    // values are copied as they stand, which needs nfcod to be drawn already. The post goes to the
    // cache only.
    if (!QNFE.IsEmpty())
        QNFE.Edit();
    else
        QNFE.Append();
    QNFE[u"nfenfcod"].SetValue(QNF[u"nfcod"].Value());
    QNFE[u"nfenfempparcod"].SetValue(QNF[u"nfempparcod"].Value());
    QNFE[u"nfenfnum"].SetValue(QNF[u"nfnum"].Value());
    QNFE[u"nfenfserie"].SetValue(QNF[u"nfserie"].Value());
    QNFE[u"nfenfparcod"].SetValue(QNF[u"nfparcod"].Value());
    QNFE[u"nfecadhorario"].SetValue(QNF[u"nfcadhorario"].Value());
    QNFE[u"nfecadusuparcod"].SetValue(QNF[u"nfcadusuparcod"].Value());
    QNFE.Post();
}

} // namespace tavoren
