#include "ModoBuscaProduto.h"

#include "framework/data/ValoresRegistro.h"

namespace tavoren {

namespace {
const char* const kModoBusca = "pv_bbpro_Caption";
} // namespace

QString ColunaBuscaProduto(const QString& Modo)
{
    if (Modo == QLatin1String("Ref."))
        return QStringLiteral("proref");
    if (Modo == QLatin1String("C.B."))
        return QStringLiteral("uvecodbar");
    return QStringLiteral("procod");
}

QString CondicaoBuscaProduto(const QString& Modo, const QString& Marcador)
{
    if (Modo == QLatin1String("Ref."))
        return QStringLiteral("proref = cast(%1 as varchar(254))").arg(Marcador);
    if (Modo == QLatin1String("C.B."))
        return QStringLiteral("procod in (select uveprocod from uve where uvecodbar = cast(%1 as varchar(254)))")
            .arg(Marcador);
    return QStringLiteral("procod = cast(%1 as integer)").arg(Marcador);
}

QString ProximoModoBuscaProduto(const QString& Modo)
{
    if (Modo == QLatin1String("Pro."))
        return QStringLiteral("Ref.");
    if (Modo == QLatin1String("Ref."))
        return QStringLiteral("C.B.");
    return QStringLiteral("Pro.");
}

QString LerModoBuscaProduto()
{
    const QString modo = LerValorRegistro(QString::fromLatin1(kModoBusca));
    return modo.isEmpty() ? QStringLiteral("Pro.") : modo;
}

void GuardarModoBuscaProduto(const QString& Modo) { GravarValorRegistro(QString::fromLatin1(kModoBusca), Modo); }

} // namespace tavoren
