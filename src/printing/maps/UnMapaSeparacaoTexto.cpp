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
        "segcod, marcascod, ssegcod",
        "proqem",
        "pvivvate",
        "pvobs",
        true,
        true,
        false,
    };
    return m;
}

TAlvoMapa Alvo(int EmpresaCarga, int Carga, const QString& Pedidos)
{
    TAlvoMapa a;
    a.DeCarga = Carga > 0;
    if (a.DeCarga) {
        a.Condicao = QStringLiteral("pvcarcod = :carga and pvempparcod = :empresacarga");
        a.CondicaoCarga = QStringLiteral("carcod = :carga and carempparcod = :empresa");
        a.Valores.insert(QStringLiteral("carga"), Carga);
        a.Valores.insert(QStringLiteral("empresacarga"), EmpresaCarga);
    } else {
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

bool ImprimirMapaSeparacaoPadrao(int EmpresaCarga, int Carga, const QString& Pedidos, const QString& Porta,
                                 bool MostrarMensagens)
{
    return ImprimirMapaTexto(ModeloPadrao(), Alvo(EmpresaCarga, Carga, Pedidos), Porta, QStringLiteral("Mapa.txt"),
                      MostrarMensagens);
}

} // namespace tavoren
