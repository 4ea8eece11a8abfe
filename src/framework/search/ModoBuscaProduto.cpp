/*
 * Cycles a three-state product search mode and turns it into a button caption, a hint, an SQL
 * condition and checks on typed input. The class keeps the mode as an enum and refreshes the bound
 * button after binding and after an advance; the free functions take the caption string and
 * convert it through DeLegenda, so both sides share one set of captions. Conditions contain only
 * the marker, and the caller binds the text.
 */
#include "ModoBuscaProduto.h"

#include <QAbstractButton>
#include <algorithm>

namespace tavoren {

// A null button unbinds. The pointer is not owned, so the button has to stay alive while it is
// bound.
void TModoBuscaProduto::Ligar(QAbstractButton* botao)
{
    m_botao = botao;
    if (m_botao)
        MostrarModoBuscaProduto(m_botao, Legenda());
}

void TModoBuscaProduto::Avancar()
{
    m_modo = Proximo(m_modo);
    if (m_botao)
        MostrarModoBuscaProduto(m_botao, Legenda());
}

void TModoBuscaProduto::FiltrarTecla(QChar& Key) const
{
    // Codes below 32, such as Enter (13) and Backspace (8), pass through so the edit can still
    // react to them.
    if (m_modo == Produto && Key.unicode() >= 32 && !Key.isDigit())
        Key = QChar();
}

bool TModoBuscaProduto::TextoValido(const QString& texto) const
{
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return false;
    if (m_modo != Produto)
        return true;
    bool numero = false;
    // Nine digits at most (999999999) fit an int without overflow. The digit check refuses "+5",
    // which toInt would accept, and "0" or "000" fail the > 0 test.
    return t.size() <= 9 && t.toInt(&numero) > 0 && numero
           && std::all_of(t.begin(), t.end(), [](QChar c) { return c.isDigit(); });
}

QString TModoBuscaProduto::Condicao(const QString& marcador, const QString& produto, const QString& embalagem) const
{
    switch (m_modo) {
    case Referencia:
        // With marker ":0" and prefix "p." this gives "p.proref = cast(:0 as varchar(254))".
        return produto + QStringLiteral("proref = cast(%1 as varchar(254))").arg(marcador);
    case CodigoBarras:
        return embalagem + QStringLiteral("uvecodbar = cast(%1 as varchar(254))").arg(marcador);
    case Produto:
        break;
    }
    return produto + QStringLiteral("procod = cast(%1 as integer)").arg(marcador);
}

QString TModoBuscaProduto::Legenda(TModo modo)
{
    switch (modo) {
    case Referencia:
        return QStringLiteral("Ref.");
    case CodigoBarras:
        return QStringLiteral("C.B.");
    case Produto:
        break;
    }
    return QStringLiteral("Pro.");
}

TModoBuscaProduto::TModo TModoBuscaProduto::DeLegenda(const QString& legenda)
{
    if (legenda == QLatin1String("Ref."))
        return Referencia;
    if (legenda == QLatin1String("C.B."))
        return CodigoBarras;
    // Any other text, empty included, counts as the product code mode.
    return Produto;
}

TModoBuscaProduto::TModo TModoBuscaProduto::Proximo(TModo modo)
{
    return modo == Produto ? Referencia : modo == Referencia ? CodigoBarras : Produto;
}

QString ColunaBuscaProduto(const QString& Modo)
{
    switch (TModoBuscaProduto::DeLegenda(Modo)) {
    case TModoBuscaProduto::Referencia:
        return QStringLiteral("proref");
    case TModoBuscaProduto::CodigoBarras:
        return QStringLiteral("uvecodbar");
    case TModoBuscaProduto::Produto:
        break;
    }
    return QStringLiteral("procod");
}

QString CondicaoBuscaProduto(const QString& Modo, const QString& Marcador)
{
    // The subquery keeps the condition on procod, so the surrounding statement needs no join to
    // uve and a product is not repeated when several packagings match.
    if (TModoBuscaProduto::DeLegenda(Modo) == TModoBuscaProduto::CodigoBarras)
        return QStringLiteral("procod in (select uveprocod from uve where uvecodbar = cast(%1 as varchar(254)))")
            .arg(Marcador);
    TModoBuscaProduto::TModo m = TModoBuscaProduto::DeLegenda(Modo);
    return m == TModoBuscaProduto::Referencia ? QStringLiteral("proref = cast(%1 as varchar(254))").arg(Marcador)
                                              : QStringLiteral("procod = cast(%1 as integer)").arg(Marcador);
}

QString ProximoModoBuscaProduto(const QString& Modo)
{
    return TModoBuscaProduto::Legenda(TModoBuscaProduto::Proximo(TModoBuscaProduto::DeLegenda(Modo)));
}

QString DicaModoBuscaProduto(const QString& Modo)
{
    switch (TModoBuscaProduto::DeLegenda(Modo)) {
    case TModoBuscaProduto::Referencia:
        return QStringLiteral("Busca pela referência do produto (» muda o modo)");
    case TModoBuscaProduto::CodigoBarras:
        return QStringLiteral("Busca pelo código de barras de uma embalagem (» muda o modo)");
    case TModoBuscaProduto::Produto:
        break;
    }
    return QStringLiteral("Busca pelo código do produto (» muda o modo)");
}

void MostrarModoBuscaProduto(QAbstractButton* Botao, const QString& Modo)
{
    // Going through the enum turns an unknown caption into "Pro.", so text and hint agree. Botao
    // must not be null here.
    const QString legenda = TModoBuscaProduto::Legenda(TModoBuscaProduto::DeLegenda(Modo));
    Botao->setText(legenda);
    Botao->setToolTip(DicaModoBuscaProduto(legenda));
}

} // namespace tavoren
