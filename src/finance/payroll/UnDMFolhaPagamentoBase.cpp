#include "UnDMFolhaPagamentoBase.h"

#include "EventosFolha.h"
#include "framework/data/CamposObrigatorios.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"

#include <stdexcept>

namespace tavoren {

namespace {

const char* const kDuplicada = "Já existe uma Folha para esse mês/ano";

[[noreturn]] void Recusar(const char* texto)
{
    throw std::runtime_error(texto);
}

} // namespace

TDMFolhaPagamentoBase::TDMFolhaPagamentoBase(QObject* Dono, const QString& SQLFolha, std::vector<TFieldDef> CamposFolha,
                                             const QString& SQLItens, std::vector<TFieldDef> CamposItens,
                                             std::vector<TColunaItem> ColunasItens)
    : QObject(Dono), UsFolha(TUpdateSQL::Table(QStringLiteral("folha"), {QStringLiteral("folhacod")})),
      DsFolha(&QFolha, /*autoEdit*/ false), DsIFolha(&QIFolha, /*autoEdit*/ false), m_colunas(std::move(ColunasItens))
{
    setObjectName(QString()); // several may live at once
    QFolha.Name = QStringLiteral("QFolha");
    QFolha.SetSQL(SQLFolha);
    QFolha.SetFieldDefs(std::move(CamposFolha));
    QFolha.SetUpdateObject(&UsFolha);
    QFolha.SetCachedUpdates(true);
    QFolha.OnNewRecord = [](TDataSet& d) {
        d[u"folhacod"].SetAsInteger(0);
        d[u"folhasta"].SetAsString(QStringLiteral("A"));
    };
    QFolha.BeforePost = [this](TDataSet& d) { AntesGravar(d); };
    QFolha.BeforeDelete = [this](TDataSet& d) { Excluir(d); };
    // Deleted with its statements: nothing is left for the cache to write.
    QFolha.AfterDelete = [](TDataSet& d) { d.CommitUpdates(); };

    QIFolha.Name = QStringLiteral("QIFolha");
    QIFolha.SetSQL(SQLItens);
    QIFolha.SetFieldDefs(std::move(CamposItens));
    QIFolha.SetCachedUpdates(true);
    QIFolha.BeforeInsert = [](TDataSet&) { Abort(); };
    QIFolha.OnCalcFields = [this](TDataSet& d) { CalcularItem(d); };
}

TDMFolhaPagamentoBase::~TDMFolhaPagamentoBase() = default;

QString TDMFolhaPagamentoBase::MontarSQLItens(const QString& Colunas, const QString& Condicao, const QString& Ordem)
{
    // The values by position, in the order of the markers' first use: month, year, the payroll's key, the company,
    // the first and the last day of the month's advances.
    return QStringLiteral("select cast(case when fi.folhaivalida = 'S' then 'X' else '' end as varchar(1)) as chk, "
                          "f.funparcod, p.pardes, f.funcentrocustocod, fi.folhaivalida, fi.folhaiobs, ") +
           Colunas +
           QStringLiteral(", cast(coalesce(fi.folhaiadiantsalario, a.adiant, 0) as numeric(14,4)) as adiantsalario, "
                          "cast(coalesce(a.adiant, 0) as numeric(14,4)) as adiantsalariocalculado "
                          "from fun f join par p on p.parcod = f.funparcod "
                          "left join folha fo on fo.folhames = :mes and fo.folhaano = :ano and fo.folhacod = :folha "
                          "left join folhai fi on fi.folhaifolhacod = fo.folhacod and fi.folhaifunparcod = f.funparcod "
                          "left join (select docdevparcod as adiantparcod, sum(docv) as adiant from doc "
                          "where docempparcod = :empresa and docsta not in ('BA','RN','EX','DD') and doctipo in ('CRV') "
                          "and cast(docdvenc as date) between :inicio and :fim group by docdevparcod) a "
                          "on a.adiantparcod = f.funparcod "
                          "where ((:folha > 0 and fi.folhaifolhacod is not null) or (:folha <= 0 and coalesce(p.parsit, 'A') "
                          "<> 'I')) and p.parcod <> 100") +
           Condicao + QStringLiteral(" order by ") + Ordem;
}

QString TDMFolhaPagamentoBase::ColunaValor(const char* Coluna, const char* Padrao, const char* Campo)
{
    const QString padrao = Padrao ? QStringLiteral("f.%1, ").arg(QLatin1String(Padrao)) : QString();
    return QStringLiteral("cast(coalesce(fi.%1, %2 0) as numeric(14,4)) as %3")
        .arg(QLatin1String(Coluna), padrao, QLatin1String(Campo));
}

TFieldDef TDMFolhaPagamentoBase::CampoValor(const char* Nome, const char* Rotulo)
{
    // An amount shows as money; a rate (its caption starts with "%") with the places it has.
    TFieldDef f = TFieldDef(Nome).DisplayLabel(QString::fromUtf8(Rotulo));
    return Rotulo[0] == '%' ? f.DisplayFormat(QStringLiteral("#,##0.00##")) : f.Money();
}

TFieldDef TDMFolhaPagamentoBase::CampoCalculado(const char* Nome, const char* Rotulo)
{
    return TFieldDef(Nome).Calculated(TFieldType::ftFloat).DisplayLabel(QString::fromUtf8(Rotulo)).Money();
}

std::vector<TFieldDef> TDMFolhaPagamentoBase::CamposItensComuns()
{
    return {TFieldDef("chk").Size(1).DisplayLabel(QStringLiteral(" ")),
            TFieldDef("funparcod").DisplayLabel(QStringLiteral("Cód.Func")),
            TFieldDef("pardes").DisplayLabel(QStringLiteral("Funcionário")),
            TFieldDef("funcentrocustocod"),
            TFieldDef("folhaivalida"),
            TFieldDef("folhaiobs").Size(254).DisplayLabel(QStringLiteral("Observação"))};
}

void TDMFolhaPagamentoBase::Abrir(int Folha)
{
    QFolha.Open(Folha);
}

int TDMFolhaPagamentoBase::Codigo() const
{
    return QFolha.Active() && !QFolha.IsEmpty() ? QFolha[u"folhacod"].AsInteger() : 0;
}

bool TDMFolhaPagamentoBase::Aberta() const
{
    return Codigo() > 0 && QFolha.UpdateStatus() != TUpdateStatus::usInserted &&
           QFolha[u"folhasta"].AsString().trimmed() == u"A";
}

void TDMFolhaPagamentoBase::AbrirItens(int Mes, int Ano)
{
    m_mes = Mes;
    m_ano = Ano;
    const QDate inicio = PrimeiroDiaMesFolha(Ano, Mes), fim = UltimoDiaMesFolha(Ano, Mes);
    const bool salva = QFolha.Active() && !QFolha.IsEmpty() && QFolha.UpdateStatus() != TUpdateStatus::usInserted;
    QIFolha.Open(QVariantList{Mes, Ano, salva ? Codigo() : 0, Sessao().Empresa,
                              inicio.isValid() ? QVariant(inicio) : QVariant(QMetaType(QMetaType::QDate)),
                              fim.isValid() ? QVariant(fim) : QVariant(QMetaType(QMetaType::QDate))});
}

void TDMFolhaPagamentoBase::AntesGravar(TDataSet& d)
{
    ValidarCamposObrigatorios(d);
    const int codigo = d[u"folhacod"].AsInteger();
    if (AbrirConsultaValor(QStringLiteral("select folhacod from folha where folhames = :0 and folhaano = :1 and "
                                          "folhacod <> :2 limit 1"),
                           QVariantList{d[u"folhames"].AsInteger(), d[u"folhaano"].AsInteger(), codigo})
            .toInt() > 0)
        Recusar(kDuplicada);
    AntesGravarFolha(d);
    const QDateTime agora = ObterDataHoraServidor();
    const bool inserindo = d.State() == TDataSetState::dsInsert;
    d[inserindo ? u"folhacadusuparcod" : u"folhaaltusuparcod"].SetAsInteger(Sessao().Usuario);
    d[inserindo ? u"folhacadhorario" : u"folhaalthorario"].SetAsDateTime(agora);
    if (inserindo && codigo == 0)
        d[u"folhacod"].SetAsLargeInt(ObterProximoValorSequencia(QStringLiteral("folha_folhacod_seq")));
}

void TDMFolhaPagamentoBase::TravarFolhaAberta(int Folha)
{
    const QString status = AbrirConsultaValor(QStringLiteral("select folhasta from folha where folhacod = :0 for "
                                                             "update"),
                                              Folha)
                               .toString()
                               .trimmed();
    if (status.isEmpty())
        Recusar("Esta Folha de Pagamento foi excluída.");
    if (status != u"A")
        Recusar("Esta Folha de Pagamento já foi gerada.");
}

void TDMFolhaPagamentoBase::Gravar()
{
    if (QIFolha.IsEditing())
        QIFolha.Post();
    if (QFolha.IsEditing())
        QFolha.Post();
    if (!QFolha.UpdatesPending())
        return;
    try {
        TControleTransacao::Executar(this, [this] {
            if (QFolha.UpdateStatus() != TUpdateStatus::usInserted)
                TravarFolhaAberta(QFolha[u"folhacod"].AsInteger());
            QFolha.ApplyUpdates();
            GravarItens();
        });
    } catch (const std::exception& e) {
        // Nothing was written: the row is back in edit as typed, to be saved again.
        if (!QFolha.IsEditing())
            QFolha.RetomarEdicao();
        if (ChaveUnicaViolada(e) == u"folha_mes_ano")
            Recusar(kDuplicada);
        throw;
    }
    QFolha.CommitUpdates();
}

void TDMFolhaPagamentoBase::GravarItens()
{
    const int folha = QFolha[u"folhacod"].AsInteger();
    TDatabase& banco = TControleTransacao::ObterDatabase();
    ExecutarComando(banco, QStringLiteral("delete from folhai where folhaifolhacod = :0"), folha);
    QStringList colunas{QStringLiteral("folhaifolhacod"), QStringLiteral("folhaifunparcod"),
                        QStringLiteral("folhaicentrocustocod"), QStringLiteral("folhaivalida"),
                        QStringLiteral("folhaiobs")};
    for (const TColunaItem& c : m_colunas)
        colunas << QString::fromLatin1(c.Coluna);
    QStringList marcadores;
    for (int i = 0; i < colunas.size(); ++i)
        marcadores << QStringLiteral(":%1").arg(i);
    const QString insercao = QStringLiteral("insert into folhai (") + colunas.join(u',') + QStringLiteral(") values (") +
                             marcadores.join(u',') + u')';
    QIFolha.VisitarRegistros([&](bool) {
        TDataSet& d = QIFolha;
        QVariantList valores{folha, d[u"funparcod"].AsInteger(), d[u"funcentrocustocod"].Value(),
                             d[u"chk"].AsString() == u"X" ? QStringLiteral("S") : QStringLiteral("N"),
                             d[u"folhaiobs"].Value()};
        for (const TColunaItem& c : m_colunas)
            valores << d[QString::fromLatin1(c.Campo)].AsDecimal().Texto();
        ExecutarComando(banco, insercao, valores);
    });
}

void TDMFolhaPagamentoBase::Excluir(TDataSet& d)
{
    const int folha = d[u"folhacod"].AsInteger();
    if (folha <= 0 || d.UpdateStatus() == TUpdateStatus::usInserted)
        return;
    TControleTransacao::Executar(this, [folha] {
        TravarFolhaAberta(folha);
        TDatabase& banco = TControleTransacao::ObterDatabase();
        ExecutarComando(banco, QStringLiteral("delete from folhai where folhaifolhacod = :0"), folha);
        ExecutarComando(banco, QStringLiteral("delete from folha where folhacod = :0"), folha);
    });
}

} // namespace tavoren
