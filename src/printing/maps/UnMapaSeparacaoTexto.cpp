#include "UnMapaSeparacaoTexto.h"

#include "QuadroMapaTexto.h"
#include "UnMapaSeparacao.h"
#include "printing/manager/UnImpressaoMatricial.h"

namespace tavoren {

namespace {

// Layout 0: the description of segment, brand and sub-segment; the address of est.estend, or its short form when
// no screen wrote it.
const TModeloMapaTexto& ModeloPadrao()
{
    static const TModeloMapaTexto m{
        {19, 9, 15, 25, 88},
        TImpressaoMatricial::SequenciaInicial(),
        "coalesce(nullif(est.estend, ''), estendresumido)",
        "cast(segdes || ' ' || marcasdes || ' ' || ssegdes as varchar(254))",
        "join marcas on marcascod = promarcascod join seg on segcod = prosegcod join sseg on ssegcod = pviuvessegcod ",
        "pviuvessegcod",
        "proqem",
        "pvivvate",
        "pvobs",
        true,
        true,
        false,
    };
    return m;
}

// Layout 4: layout 0 with each order's map observation, always printed.
const TModeloMapaTexto& ModeloLayout4()
{
    static const TModeloMapaTexto m = [] {
        TModeloMapaTexto l = ModeloPadrao();
        l.Observacao = "pvobsmap";
        l.ObservacoesSempre = true;
        return l;
    }();
    return m;
}

// A load's orders, the load checked.
TAlvoMapa AlvoCarga(int EmpresaCarga, int Carga)
{
    TAlvoMapa a;
    a.DeCarga = true;
    a.Condicao = QStringLiteral("pvcarcod = :carga and pvempparcod = :empresacarga");
    a.CondicaoCarga = QStringLiteral("carcod = :carga and carempparcod = :empresa");
    a.Valores.insert(QStringLiteral("carga"), Carga);
    a.Valores.insert(QStringLiteral("empresacarga"), EmpresaCarga);
    return a;
}

TAlvoMapa Alvo(int EmpresaCarga, int Carga, const QString& Pedidos)
{
    if (Carga > 0)
        return AlvoCarga(EmpresaCarga, Carga);
    TAlvoMapa a;
    {
        a.Condicao = QStringLiteral("pvcod = any(cast(string_to_array(:pedidos, ',') as integer[]))");
        a.Valores.insert(QStringLiteral("pedidos"), ListaCodigos(Pedidos));
    }
    return a;
}

} // namespace

QByteArray TextoMapaSeparacaoPadrao(int EmpresaCarga, int Carga, const QString& Pedidos, const QString& Porta)
{
    return TextoMapaTexto(ModeloPadrao(), Alvo(EmpresaCarga, Carga, Pedidos), Porta);
}

QByteArray TextoMapaSeparacaoLayout4(int EmpresaCarga, int Carga, const QString& Porta)
{
    return TextoMapaTexto(ModeloLayout4(), AlvoCarga(EmpresaCarga, Carga), Porta);
}

bool ImprimirMapaSeparacaoLayout4(int EmpresaCarga, int Carga, const QString& Porta, bool MostrarMensagens)
{
    return ImprimirMapaTexto(ModeloLayout4(), AlvoCarga(EmpresaCarga, Carga), Porta, QStringLiteral("Mapa.txt"),
                             MostrarMensagens);
}

bool ImprimirMapaSeparacaoPadrao(int EmpresaCarga, int Carga, const QString& Pedidos, const QString& Porta,
                                 bool MostrarMensagens)
{
    return ImprimirMapaTexto(ModeloPadrao(), Alvo(EmpresaCarga, Carga, Pedidos), Porta, QStringLiteral("Mapa.txt"),
                      MostrarMensagens);
}

} // namespace tavoren
