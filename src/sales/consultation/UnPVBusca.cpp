#include "UnPVBusca.h"

#include "CatalogoLookups.h"
#include "ConstrutorTela.h"
#include "EventosConsulta.h"
#include "EventosPesquisa.h"
#include "EventosTela.h"
#include "EventosTeclado.h"
#include "EventosTexto.h"
#include "ProvedorRespostas.h"

namespace tavoren {

namespace {

TMemoriaPVBusca& memoria()
{
    static TMemoriaPVBusca m;
    return m;
}

const char* const kClienteLista =
    "Select cliparcod as Cod, pardes as Descricao ,parfan as Fantasia ,parcnpjcpf as CNPJCPF ,mundes as Municipio "
    ",clibaient as Bairro ,cliruaent as Logradouro ,parfone as Fone1 ,parcel as Fone2 from par join cli on parcod = "
    "cliparcod left join mun on muncod=parmuncod where pardes like :0 Order By pardes";
const char* const kVendedorLista =
    "select parcod, pardes as Descricao, parfan as Fantasia, parcnpjcpf as CNPJ from par join rca on parcod = "
    "rcaparcod where pardes like :0 and parsit = 'A' order by pardes";

const char* const kStatus =
    "case when pvsta='AP' then 'PENDENTE' when pvsta='AB' then 'BLOQUEADO' when pvsta='AA' then 'APROVADO' when "
    "pvsta='MP' then 'SEPARANDO' when pvsta='MT' then 'MONTADO' when pvsta='FT' then 'FATURADO' else pvsta end";

const char* const kOrigem =
    "pv left join par as par1 on (pvrcaparcod=par1.parcod) left join par as par2 on (pvcliparcod=par2.parcod) left "
    "join cli on pvcliparcod=cliparcod left join mun on muncod = climuncodent left join loc on cliloccod=loccod left "
    "join opnf on pvopnfcod=opnfcod left join tc on pvtccod=tccod left join plpg on pvplpgcod=plpgcod left join nf on "
    "nfpvcod = pvcod";

const TColunaPVBusca kColunas[] = {
    {"pvcod", "pvcod", "Número"},
    {"pvempparcod", "pvempparcod", "Filial"},
    {"pvcadhorario", "pvcadhorario", "Dt.Lan"},
    {"codcli", "par2.parcod", "Cód.Cli"},
    {"cliente", "par2.pardes", "Cliente"},
    {"pvvltotal", "pvvltotal", "Total"},
    {"pvvltotalate",
     "(select sum(pviqtdeatecar*pvivlven) from pvi where pvipvempparcod=pvempparcod and pvipvcod=pvcod)",
     "Vl.Atendido"},
    {"cob", "tctdoc", "Cob"},
    {"plpg", "plpgdes", "Pl.Pg"},
    {"pvsit", kStatus, "Situação"},
    {"opnf", "cast(opnftopnfcod||'-'||opnfcod||'-'||opnfesp as varchar)", "Oper"},
    {"fantasia", "par2.parfan", "Fantasia"},
    {"rca", "par1.pardes", "Vendedor"},
    {"localidade", "locdes", "Localidade"},
    // A city is found from its first letters.
    {"cidade", "mundes", "Cidade", bcInicio},
    {"uf", "munufsigla", "UF"},
    {"pvcadusuparcod", "pvcadusuparcod", "Cód.Func"},
};

} // namespace

TFormPVBusca::TFormPVBusca(TQuery& QueryPV, QWidget* parent)
    : TFormPVBuscaBase(QStringLiteral("Busca - [v23.09.26.01]"), QueryPV, memoria(), kClienteLista, kVendedorLista)
{
    Q_UNUSED(parent);
    setObjectName(QStringLiteral("FormPVBusca"));
    AdicionarColunas(kColunas);

    using F = TFormPVBusca;
    static const TDeclaracaoTela filtros = TDeclaracaoTela::Juntar({FiltrosComuns(), {
          Combo("cbCanalVenda", "", "Canal de Venda")
              .Itens({QStringLiteral("Todos"), QStringLiteral("Pedido de Venda"), QStringLiteral("Força de Vendas")})
              .Em(&F::cbCanalVenda).AoMudar(&F::Selecionar),
          Linha(),
          Edit("EditLoccod", "Localidade").LarguraMaxima(80).Em(&F::EditLoccod)
              .Lookup(Lookups::Localidade, "bbLoc", {{"EditLocDes", 3}}),
          Linha(),
          Edit("EditEmpCod", "Empresa").LarguraMaxima(80).Em(&F::EditEmpCod)
              .Lookup(Lookups::Empresa, "bbEmp", {{"EditEmpDes", 3}}),
          Linha(),
          Check("cbAP", "", "Orçamento").Em(&F::cbAP).AoClicar(&F::Selecionar),
          Check("cbAB", "", "Bloqueado").Em(&F::cbAB).AoClicar(&F::Selecionar),
          Check("cbAA", "", "Aprovado").Em(&F::cbAA).AoClicar(&F::Selecionar),
          Check("cbMP", "", "Separando").Em(&F::cbMP).AoClicar(&F::Selecionar),
          Check("cbMT", "", "Montado").Em(&F::cbMT).AoClicar(&F::Selecionar),
          Check("cbFT", "", "Faturado").Em(&F::cbFT).AoClicar(&F::Selecionar),
          Linha(),
          Rotulo("LabelOperacao", "Operação"),
          Check("CBG", "", "G").Em(&F::CBG).AoClicar(&F::Selecionar),
          Check("CBGC", "", "GC").Em(&F::CBGC).AoClicar(&F::Selecionar),
          Check("CBC", "", "C").Em(&F::CBC).AoClicar(&F::Selecionar),
          Check("cbBloq", "", "Somente Bloqueado Auto.").Colunas(2).Em(&F::cbBloq).AoClicar(&F::Selecionar),
          Check("chkObservacao", "", "Somente Com Observação").Colunas(2).Em(&F::chkObservacao)
              .AoClicar(&F::Selecionar),
          Linha(),
          Rotulo("LabelPeriodo", "Período"),
          Controle<QDateEdit>("DTPVenc1").Em(&F::DTPVenc1),
          Controle<QDateEdit>("DTPVenc2").Em(&F::DTPVenc2),
          Check("CheckQData", "", "Qualquer Data").Colunas(2).Em(&F::CheckQData),
          Comando("bbSelecionar", "&Selecionar").AoClicar(&F::Selecionar),
          Espaco(),
        Fim(),
    }});
    Panel2->setMinimumHeight(0);
    Panel2->setMaximumHeight(QWIDGETSIZE_MAX);
    TConstrutorTela(this).Construir(Panel2, filtros);
    for (QCheckBox* c : {cbAP, cbAB, cbAA, cbMP, cbMT, CBG, CBGC, CBC})
        c->setChecked(true);
    PrepararFiltros();
}

void TFormPVBusca::Selecionar()
{
    const QList<TColunaBusca> colunas = ColunasBusca(kColunas);
    // What the user typed or chose is bound; the status lists are the check boxes' own codes.
    QString condicao = QStringLiteral("pvcliparcod > 0 and pvcanal in ('TL','FV')");
    QVariantList valores;
    if (!CheckQData->isChecked()) {
        condicao += QStringLiteral(" and (cast(pvcadhorario as date) between :1 and :2)");
        valores << DTPVenc1->date() << DTPVenc2->date();
    }
    QString status = QStringLiteral("'00'");
    for (const auto& [caixa, codigo] : {std::pair{cbAP, "AP"}, {cbAB, "AB"}, {cbAA, "AA"}, {cbMP, "MP"},
                                        {cbMT, "MT"}, {cbFT, "FT"}})
        if (caixa->isChecked())
            status += QStringLiteral(",'%1'").arg(QLatin1String(codigo));
    condicao += QStringLiteral(" and pvsta in (") + status + QLatin1Char(')');
    if (cbBloq->isChecked())
        condicao += QStringLiteral(" and pvbloq = 'S'");
    if (chkObservacao->isChecked())
        condicao += QStringLiteral(" and coalesce(trim(pvobsped),'')<>''");
    for (const auto& [edit, filtro] :
         {std::pair{EditDev, "pvcliparcod"}, {EditRca, "pvrcaparcod"}, {EditCarCod, "pvcarcod"},
          {EditEmpCod, "pvempparcod"}, {EditNota, "nfnum"}, {EditLoccod, "loccod"}}) {
        const QString codigo = ExtrairDigitos(edit->text());
        if (codigo.isEmpty())
            continue;
        condicao += QStringLiteral(" and %1 = :%2").arg(QLatin1String(filtro)).arg(valores.size() + 1);
        valores << codigo.toLongLong();
    }
    if (cbCanalVenda->currentIndex() == 1)
        condicao += QStringLiteral(" and pvcanal in ('TL')");
    else if (cbCanalVenda->currentIndex() == 2)
        condicao += QStringLiteral(" and pvcanal in ('FV')");
    QString operacoes = QStringLiteral("'00'");
    for (const auto& [caixa, codigo] : {std::pair{CBG, "G"}, {CBGC, "GC"}, {CBC, "C"}})
        if (caixa->isChecked())
            operacoes += QStringLiteral(",'%1'").arg(QLatin1String(codigo));
    condicao += QStringLiteral(" and opnfsta in (") + operacoes + QLatin1Char(')');

    TConsultaBusca busca(colunas, QString::fromLatin1(kOrigem), condicao, valores, 0);
    busca.Limitar(true, 200);
    const int coluna = ColunaBusca() < int(std::size(kColunas)) ? ColunaBusca() : 0;
    AbrirBusca(busca, coluna, QString::fromLatin1(kColunas[coluna].nome));
}

QColor TFormPVBusca::DBGridBDrawColumnCell(int linha, int)
{
    if (!QueryLoc.Active() || QueryLoc.IsEmpty())
        return {};
    const QString sit = QueryLoc.RecordValue(linha, QueryLoc[u"pvsit"].Index()).toString();
    static const struct {
        const char* situacao;
        QColor cor;
    } cores[] = {{"PENDENTE", QColor(0x80, 0x00, 0x00)},  {"APROVADO", QColor(0x00, 0x80, 0xC0)},
                 {"SEPARANDO", QColor(0xFF, 0x80, 0x00)}, {"MONTADO", QColor(0x00, 0x80, 0x00)},
                 {"FATURADO", QColor(0x80, 0x80, 0x80)},  {"BLOQUEADO", QColor(0x80, 0x00, 0x80)}};
    for (const auto& c : cores)
        if (sit == QLatin1String(c.situacao))
            return c.cor;
    return QColor(Qt::black);
}

} // namespace tavoren
