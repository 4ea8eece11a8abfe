#include "UnPVBalcaoBusca.h"

#include "ConstrutorTela.h"
#include "EventosConsulta.h"
#include "EventosPesquisa.h"
#include "EventosTela.h"
#include "EventosTeclado.h"
#include "EventosTexto.h"
#include "ProvedorRespostas.h"
#include "Sessao.h"

namespace tavoren {

namespace {

TMemoriaPVBusca& memoria()
{
    static TMemoriaPVBusca m{.coluna = 1};
    return m;
}

const char* const kStatus =
    "case when pvsta='AP' then 'ORÇAMENTO' when pvsta='AA' then 'VENDA' when pvsta='MP' then 'SEPARANDO' when "
    "pvsta='MT' then 'NO CAIXA' when pvsta='FT' then 'FATURADO' else pvsta end";

const char* const kOrigem =
    "pv left join opnf on pvopnfcod=opnfcod left join par as par1 on (pvrcaparcod=par1.parcod) left join par as par2 "
    "on (pvcliparcod=par2.parcod) left join cli on pvcliparcod=cliparcod left join mun on muncod = climuncodent left "
    "join loc on cliloccod=loccod left join tc on pvtccod=tccod left join plpg on pvplpgcod=plpgcod left join nf on "
    "nfpvcod = pvcod";

const TColunaPVBusca kColunas[] = {
    {"empresa", "pvempparcod", "Empresa"},
    {"pvcod", "pvcod", "Número"},
    {"pvempparcod", "pvempparcod", "Filial"},
    {"pvcadhorario", "pvcadhorario", "Dt.Lan"},
    {"cliente", "par2.pardes", "Cliente"},
    {"pvvltotal", "pvvltotal", "Total"},
    {"pvvltotalate",
     "(select sum(pviqtdeatecar*pvivlven) from pvi where pvipvempparcod=pvempparcod and pvipvcod=pvcod)",
     "Vl.Atendido"},
    {"cob", "tctdoc", "Cob"},
    {"plpg", "plpgdes", "Pl.Pg"},
    {"opnf", "cast(opnftopnfcod||'-'||opnfcod||'-'||opnfesp as varchar)", "Oper"},
    {"pvsta", kStatus, "Posição"},
    {"fantasia", "par2.parfan", "Fantasia"},
    {"rca", "par1.pardes", "Vendedor"},
    {"localidade", "locdes", "Localidade"},
    // A city is found from its first letters.
    {"cidade", "mundes", "Cidade", bcInicio},
    {"uf", "munufsigla", "UF"},
};

const char* const kClienteLista =
    "Select cliparcod as Cod, pardes as Descricao, parfan as Fantasia, parcnpjcpf as CNPJ from par join cli on "
    "parcod = cliparcod where pardes like :0 Order By pardes";
const char* const kVendedorLista =
    "select parcod, pardes as Descricao, parfan as Fantasia, parcnpjcpf as CNPJ from par join rca on parcod = "
    "rcaparcod where pardes like :0 order by pardes";

} // namespace

TFormPVBalcaoBusca::TFormPVBalcaoBusca(TQuery& QueryPV, QWidget* parent)
    : TFormPVBuscaBase(QStringLiteral("Busca - v23.02.22.01"), QueryPV, memoria(), kClienteLista, kVendedorLista)
{
    Q_UNUSED(parent);
    setObjectName(QStringLiteral("FormPVBalcaoBusca"));
    AdicionarColunas(kColunas);

    using F = TFormPVBalcaoBusca;
    static const TDeclaracaoTela filtros = TDeclaracaoTela::Juntar({FiltrosComuns(), {
          Linha(),
          Check("cbAP", "", "Orçamento").Em(&F::cbAP).AoClicar(&F::Selecionar),
          Check("cbAA", "", "Venda").Em(&F::cbAA).AoClicar(&F::Selecionar),
          Check("cbMP", "", "Separando").Em(&F::cbMP).AoClicar(&F::Selecionar),
          Check("cbMT", "", "No Caixa").Em(&F::cbMT).AoClicar(&F::Selecionar),
          Check("cbFT", "", "Faturado").Em(&F::cbFT).AoClicar(&F::Selecionar),
          Linha(),
          Rotulo("LabelOperacao", "Operação"),
          Check("CBG", "", "G").Em(&F::CBG).AoClicar(&F::Selecionar),
          Check("CBGC", "", "GC").Em(&F::CBGC).AoClicar(&F::Selecionar),
          Check("CBC", "", "C").Em(&F::CBC).AoClicar(&F::Selecionar),
          Check("cbBloq", "", "Somente bloqueados de autorização").Colunas(3).Em(&F::cbBloq)
              .AoClicar(&F::Selecionar),
          Linha(),
          Rotulo("LabelPeriodo", "Período"),
          Controle<QDateEdit>("DTPVenc1").Em(&F::DTPVenc1),
          Controle<QDateEdit>("DTPVenc2").Em(&F::DTPVenc2),
          Comando("bbSelecionar", "&Selecionar").AoClicar(&F::Selecionar),
          Espaco(),
        Fim(),
    }});
    Panel2->setMinimumHeight(0);
    Panel2->setMaximumHeight(QWIDGETSIZE_MAX);
    TConstrutorTela(this).Construir(Panel2, filtros);
    for (QCheckBox* c : {cbAA, cbMP, cbMT, CBG, CBGC})
        c->setChecked(true);
    PrepararFiltros();
}

void TFormPVBalcaoBusca::Selecionar()
{
    const QList<TColunaBusca> colunas = ColunasBusca(kColunas);
    // The logged-in company's orders only; what the user typed or chose is bound, the status and operation lists are
    // the check boxes' own codes.
    QString condicao = QStringLiteral("pvempparcod = :1 and pvcanal in ('BL','BR') and pvvltotal > 0 and "
                                      "(cast(pvcadhorario as date) between :2 and :3)");
    QVariantList valores{Sessao().Empresa, DTPVenc1->date(), DTPVenc2->date()};
    QString status = QStringLiteral("'00'");
    for (const auto& [caixa, codigo] :
         {std::pair{cbAP, "AP"}, {cbAA, "AA"}, {cbMP, "MP"}, {cbMT, "MT"}, {cbFT, "FT"}})
        if (caixa->isChecked())
            status += QStringLiteral(",'%1'").arg(QLatin1String(codigo));
    condicao += QStringLiteral(" and pvsta in (") + status + QLatin1Char(')');
    if (cbBloq->isChecked())
        condicao += QStringLiteral(" and pvbloq = 'S'");
    for (const auto& [edit, filtro] : {std::pair{EditDev, "pvcliparcod"}, {EditRca, "pvrcaparcod"},
                                       {EditCarCod, "pvcarcod"}, {EditNota, "nfnum"}}) {
        const QString codigo = ExtrairDigitos(edit->text());
        if (codigo.isEmpty())
            continue;
        condicao += QStringLiteral(" and %1 = :%2").arg(QLatin1String(filtro)).arg(valores.size() + 1);
        valores << codigo.toLongLong();
    }
    QString operacoes = QStringLiteral("'00'");
    for (const auto& [caixa, codigo] : {std::pair{CBG, "G"}, {CBGC, "GC"}, {CBC, "C"}})
        if (caixa->isChecked())
            operacoes += QStringLiteral(",'%1'").arg(QLatin1String(codigo));
    // An order without operation passes whatever is checked.
    condicao += QStringLiteral(" and case when pvopnfcod > 0 then trim(opnfsta) in (") + operacoes
                + QStringLiteral(") else true end");
    // A seller, where the company keeps sellers from each other's orders, sees his own.
    if (AbrirConsultaValor(QStringLiteral("select confvenvispedoutven from conf where confempparcod = :0"),
                           Sessao().Empresa)
                .toString()
                .trimmed()
            == QLatin1String("N")
        && AbrirConsultaValor(QStringLiteral("select rcaparcod from rca where rcaparcod = :0"), ObterCodigoUsuario())
                   .toInt()
               != 0) {
        condicao += QStringLiteral(" and pvrcaparcod = :%1").arg(valores.size() + 1);
        valores << ObterCodigoUsuario();
    }

    TConsultaBusca busca(colunas, QString::fromLatin1(kOrigem), condicao, valores, 0);
    const int coluna = ColunaBusca() < int(std::size(kColunas)) ? ColunaBusca() : 1;
    AbrirBusca(busca, coluna, QString::fromLatin1(kColunas[coluna].nome));
}

QColor TFormPVBalcaoBusca::DBGridBDrawColumnCell(int linha, int)
{
    if (!QueryLoc.Active() || QueryLoc.IsEmpty())
        return {};
    const QString sit = QueryLoc.RecordValue(linha, QueryLoc[u"pvsta"].Index()).toString();
    static const struct {
        const char* situacao;
        QColor cor;
    } cores[] = {{"ORÇAMENTO", QColor(0x80, 0x00, 0x00)}, {"VENDA", QColor(0x00, 0x80, 0x80)},
                 {"SEPARANDO", QColor(0xFF, 0x80, 0x00)}, {"NO CAIXA", QColor(0x00, 0x80, 0x00)},
                 {"FATURADO", QColor(0x80, 0x80, 0x80)}};
    for (const auto& c : cores)
        if (sit == QString::fromUtf8(c.situacao))
            return c.cor;
    return QColor(Qt::black);
}

} // namespace tavoren
