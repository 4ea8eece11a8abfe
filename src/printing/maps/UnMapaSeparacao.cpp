#include "UnMapaSeparacao.h"

#include "UnDMMapa.h"
#include "UnMapaSeparacaoTexto.h"
#include "framework/data/DataSet.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/FormAguarde.h"

#include <QRegularExpression>

#include <stdexcept>

namespace tavoren {

QString ObterStatusPedidoMapeamento()
{
    return QStringLiteral(" ('AA','FN','MT','MP','AB') ");
}

QString ListaCodigos(const QString& Lista)
{
    QString s = Lista;
    s.remove(QRegularExpression(QStringLiteral("[\\s()]")));
    static const QRegularExpression codigos(QStringLiteral("^(\\d+(,\\d+)*)?$"));
    if (!codigos.match(s).hasMatch())
        throw std::invalid_argument(("'" + Lista + "' não é uma lista de códigos.").toStdString());
    return s;
}

namespace {

// The loads of the text as the text layouts take them, one a run: a single code as it stands (a wrong text fails
// the run), a list as the company's loads in it, in code order.
QList<int> cargasTexto(const QString& Cargas)
{
    bool ok = false;
    const int carga = Cargas.trimmed().toInt(&ok);
    if (ok)
        return {carga};
    TQuery q(QStringLiteral("select carcod from car where carempparcod = :0 and carcod = any(cast(string_to_array(:1, "
                            "',') as integer[])) order by carcod"));
    q.Open(QVariantList{Sessao().Empresa, ListaCodigos(Cargas)});
    QList<int> r;
    for (; !q.Eof(); q.Next())
        r << q[u"carcod"].AsInteger();
    if (r.isEmpty())
        throw std::invalid_argument(("'" + Cargas + "' is not a valid integer value").toStdString());
    return r;
}

} // namespace

void MarcarCarregamentoMapeado(const QString& Cargas, const QString& Pedidos, TDatabase& Banco)
{
    const int empresa = Sessao().Empresa;
    QString lista;
    QString filtro;
    if (!Cargas.trimmed().isEmpty()) {
        lista = ListaCodigos(Cargas);
        // The orders, then their loads: the order in which invoicing locks them, so a map marking while one of its
        // orders is invoiced waits instead of deadlocking.
        TQuery pedidos(QStringLiteral("select pvcod from pv where pvempparcod = :0 and pvcarcod = "
                                      "any(cast(string_to_array(:1, ',') as integer[])) order by pvcod for update"));
        pedidos.SetDatabase(&Banco);
        pedidos.Open(QVariantList{empresa, lista});
        pedidos.Close();
        // Each load judged on its own, its status and history re-read under the lock: a second workstation mapping
        // it waits here and then finds the first one's "MP" row; a load gone meanwhile ("EX", "AT", "EF") keeps
        // itself and its orders as they are.
        TQuery cargas(QStringLiteral("select carcod, carsta, exists (select 1 from cars where carscarcod = carcod and "
                                     "carscarempparcod = carempparcod and carscarsta = 'MP') as mapeada from car where "
                                     "carempparcod = :0 and carcod = any(cast(string_to_array(:1, ',') as integer[])) "
                                     "order by carcod for update of car"));
        cargas.SetDatabase(&Banco);
        cargas.Open(QVariantList{empresa, lista});
        QStringList vivas;
        QList<int> novas;
        for (; !cargas.Eof(); cargas.Next()) {
            const QString sta = cargas[u"carsta"].AsString();
            if (sta == u"EX" || sta == u"AT" || sta == u"EF")
                continue;
            vivas << cargas[u"carcod"].AsString();
            if (!cargas[u"mapeada"].AsBoolean())
                novas << cargas[u"carcod"].AsInteger();
        }
        cargas.Close();
        for (int carga : novas)
            ExecutarComando(Banco, QStringLiteral("select f_mudar_status_carga(:0, :1, 'MP', 'Carregamento Mapeado.', :2)"),
                            QVariantList{empresa, carga, Sessao().Usuario});
        lista = vivas.join(u',');
        filtro = QStringLiteral("pvcarcod = any(cast(string_to_array(:0, ',') as integer[]))");
    } else {
        lista = ListaCodigos(Pedidos);
        filtro = QStringLiteral("pvcod = any(cast(string_to_array(:0, ',') as integer[]))");
    }
    if (lista.isEmpty())
        return;
    ExecutarComando(Banco, QStringLiteral("update pv set pvsta = 'MP' where ") + filtro
                        + QStringLiteral(" and pvempparcod = :1 and pvsta in") + ObterStatusPedidoMapeamento(),
                    QVariantList{lista, empresa});
}

namespace {

// The report layouts take the loads as a list; they need one at least.
void prepararRelatorio(const QString& Cargas, const QString& Pedidos, TItensMapa Itens)
{
    if (ListaCodigos(Cargas).isEmpty())
        throw std::invalid_argument("Nenhum carregamento informado para o mapa.");
    DMMapa().CargasMapa = Cargas;
    DMMapa().PedidosMapa = Pedidos;
    DMMapa().ItensNotas = Itens == TItensMapa::Notas;
}

// The map of the company's layout. Returns the loads that got a map (a text of codes), empty when none did: a
// cancelled printer dialog, a layout not there, a map refused or failed.
QString imprimirMapa(int Layout, const QString& Cargas, const QString& Pedidos, TItensMapa Itens)
{
    switch (Layout) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
    case 11: {
        const QVariant escolha = MostrarEscolhaImpressora(QString());
        if (!escolha.isValid())
            return {};
        const QString porta = escolha.toList().value(0).toString();
        QStringList mapeadas;
        const TAguarde aguarde(1);
        for (int carga : cargasTexto(Cargas))
            if (Layout == 4   ? ImprimirMapaSeparacaoLayout4(Sessao().Empresa, carga, porta, true)
                : Layout == 0 ? ImprimirMapaSeparacaoPadrao(Sessao().Empresa, carga,
                                                            QStringLiteral("(") + Pedidos + QStringLiteral(")"), porta, true)
                              : ImprimirMapaSeparacaoFolha(Layout, Sessao().Empresa, carga, porta, true))
                mapeadas << QString::number(carga);
        return mapeadas.join(u',');
    }
    case 5:
        prepararRelatorio(Cargas, Pedidos, Itens);
        DMMapa().ImprimirMapaSeparacaoLayout5();
        return Cargas;
    case 6:
        prepararRelatorio(Cargas, Pedidos, Itens);
        DMMapa().ImprimirMapaSeparacaoLayout6();
        return Cargas;
    case 7:
    case 8:
    case 9:
    case 10:
        prepararRelatorio(Cargas, Pedidos, Itens);
        if (Layout == 7)
            DMMapa().ImprimirMapaSeparacaoLayout7();
        else if (Layout == 8)
            DMMapa().ImprimirMapaSeparacaoLayout8();
        else if (Layout == 9)
            DMMapa().ImprimirMapaSeparacaoLayout9();
        else
            DMMapa().ImprimirMapaSeparacaoLayout10();
        return Cargas;
    default:
        MostrarMensagem(QStringLiteral("O layout %1 do mapa de separação não existe; nada foi impresso nem marcado.")
                                .arg(Layout),
                            tmAdvertencia);
        return {};
    }
}

} // namespace

void ImprimirMapaSeparacao(const QString& Cargas, const QString& Pedidos, TItensMapa Itens)
{
    static const char dono = 0;
    try {
        // The map first, with no transaction open while its dialog or preview waits; then the one short mark.
        const int layout =
            AbrirConsultaValor(QStringLiteral("select confmapcarlay from conf where confempparcod = :0"), Sessao().Empresa)
                .toInt();
        const QString mapeadas = imprimirMapa(layout, Cargas, Pedidos, Itens);
        if (mapeadas.isEmpty())
            return;
        TControleTransacao::Executar(&dono, [&] { MarcarCarregamentoMapeado(mapeadas, Pedidos); });
    } catch (const EAbort&) {
    } catch (const std::exception& e) {
        FecharAguarde();
        MostrarMensagem(QStringLiteral("Problema no mapeamento! Contate o suporte técnico.\r\n") + QString::fromUtf8(e.what()),
                        tmAdvertencia);
    }
}

} // namespace tavoren
