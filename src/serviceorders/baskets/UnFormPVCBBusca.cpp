#include "UnFormPVCBBusca.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/search/BuscaIncrementalGrade.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosMensagem.h"

#include <QCheckBox>
#include <QIntValidator>
#include <QLineEdit>

namespace tavoren {

TFormPVCBBusca::TFormPVCBBusca(QWidget* parent) : TFormBase(parent), DsLoc(&QueryLoc, false)
{
    QueryLoc.Name = QStringLiteral("QueryLoc");
    QueryLoc.AfterOpen = [](TDataSet& d) {
        for (const char16_t* c : {u"pvvltotal", u"pvvltotalate"})
            d[c].SetDisplayFormat(QStringLiteral("#,##0.00"));
        d[u"pvcadhorario"].SetDisplayFormat(QStringLiteral("dd/mm/yyyy"));
    };
    Componentes.Construir(AreaCliente(), DeclaracaoFormPVCBBusca(), {{"loc", &DsLoc}});
    setWindowTitle(QStringLiteral("Busca - v13.11.05.1"));
    for (QLineEdit* e : {EditCliente, EditVendedor, EditCarregamento, EditNota})
        e->setValidator(new QIntValidator(0, 999999999, e));
    for (QCheckBox* c : {cbVenda, cbSeparando, cbNoCaixa})
        c->setChecked(true);
    Busca = TBuscaIncrementalGrade::LigarEscolha(DBGridB, QueryLoc, StatusBar1, {.ManterOrdem = true},
                                                 [this] { DBGridBDblClick(); });
    Selecionar();
}

void TFormPVCBBusca::Selecionar()
{
    const int empresa = Sessao().Empresa;
    QVariantList valores;
    QString sql = QStringLiteral(
        "select pvcod, pvempparcod, cast(pc.pardes as varchar(100)) as Cliente, cast(pc.parfan as varchar(100)) as "
        "Fantasia, cast(rca.pardes as varchar(100)) as RCA, pvvltotal, (select sum(pviqtdeatecar*pvivlven) from pvi "
        "where pvipvempparcod=pvempparcod and pvipvcod=pvcod) as pvvltotalate, cast(case when pvsta='AP' then "
        "'ORÇAMENTO' when pvsta='AA' then 'VENDA' when pvsta='MP' then 'SEPARANDO' when pvsta='MT' then 'NO CAIXA' "
        "when pvsta='FT' then 'FATURADO' else pvsta end as varchar(20)) as sta, pvcadhorario, locdes as Localidade, "
        "mundes as Cidade, munufsigla as uf, tctdoc as Cob, plpgdes as PlPg from pv "
        "left join par rca on rca.parcod = pvrcaparcod join par pc on pc.parcod = pvcliparcod "
        "join cli on cliparcod = pvcliparcod left join mun on muncod = climuncodent "
        "left join loc on loccod = cliloccod left join tc on tccod = pvtccod left join plpg on plpgcod = pvplpgcod "
        "where cast(pvcod as varchar(254)) like :0 and pvcanal in ('BL','BR') and pvempparcod = :p1 and pvsta in ('00'");
    valores << empresa;
    const auto condicao = [&](const QString& Texto, const QVariant& Valor) {
        valores << Valor;
        sql += Texto.arg(valores.size());
    };
    const std::pair<QCheckBox*, const char*> caixas[] = {
        {cbOrcamento, ",'AP'"}, {cbVenda, ",'AA'"}, {cbSeparando, ",'MP'"}, {cbNoCaixa, ",'MT'"}, {cbFaturado, ",'FT'"}};
    for (const auto& [caixa, status] : caixas)
        if (caixa->isChecked())
            sql += QLatin1String(status);
    sql += QLatin1Char(')');
    if (const int c = EditCliente->text().trimmed().toInt(); c > 0)
        condicao(QStringLiteral(" and pvcliparcod = :p%1"), c);
    if (const int r = EditVendedor->text().trimmed().toInt(); r > 0)
        condicao(QStringLiteral(" and pvrcaparcod = :p%1"), r);
    if (const int car = EditCarregamento->text().trimmed().toInt(); car > 0)
        condicao(QStringLiteral(" and pvcarcod = :p%1"), car);
    // By existence: an order with two invoices of the number is still one row.
    if (const int nota = EditNota->text().trimmed().toInt(); nota > 0)
        condicao(QStringLiteral(" and exists (select 1 from nf where nfpvcod = pvcod and nfnum = :p%1)"), nota);
    const QString ver = AbrirConsultaValor(QStringLiteral("select confvenvispedoutven from conf where confempparcod = :0"),
                                           empresa)
                            .toString()
                            .trimmed();
    const int usuario = Sessao().Usuario;
    if (ver == QLatin1String("N") && usuario > 0
        && AbrirConsultaValor(QStringLiteral("select rcaparcod from rca where rcaparcod=:0"), usuario).toInt() > 0)
        condicao(QStringLiteral(" and pvrcaparcod = :p%1"), usuario);
    sql += QStringLiteral(" order by pvcod desc");
    Busca->Abrir(sql, valores);
}

void TFormPVCBBusca::DBGridBDblClick()
{
    if (QueryLoc.Active() && !QueryLoc.IsEmpty())
        m_escolhido = QueryLoc[u"pvcod"].AsInteger();
    SetModalResult(m_escolhido > 0 ? mrOk : mrCancel);
    close();
}

} // namespace tavoren
