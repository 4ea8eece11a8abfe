#pragma once
// The product search mode of a product code edit, shown on its search button (its hint says it whole) and cycled
// by the arrow beside it: "Pro." the product code, "Ref." the reference, "C.B." a packaging's bar code. Every screen
// starts in "Pro.": a mode left on one screen, or before a restart, never makes another search answer nothing.

#include <QString>

class QAbstractButton;

namespace tavoren {

class TModoBuscaProduto {
public:
    enum TModo { Produto, Referencia, CodigoBarras };

    TModoBuscaProduto() = default;
    TModoBuscaProduto(const TModoBuscaProduto&) = delete;
    TModoBuscaProduto& operator=(const TModoBuscaProduto&) = delete;

    // The button that shows the mode (its caption and hint follow it from now on).
    void Ligar(QAbstractButton* botao);
    TModo Modo() const { return m_modo; }
    QString Legenda() const { return Legenda(m_modo); }
    // "Pro." -> "Ref." -> "C.B." -> "Pro.".
    void Avancar();

    // OnKeyPress of the code edit: in "Pro." only digits (and control keys) are typed.
    void FiltrarTecla(QChar& Key) const;
    // Whether the typed text can be looked for: in "Pro." a code of digits only.
    bool TextoValido(const QString& texto) const;
    // The mode's condition on the text bound as `marcador` (":0"); `produto` and `embalagem` prefix the columns of
    // pro and uve ("p.", "u."). The text is always bound, never pasted.
    QString Condicao(const QString& marcador, const QString& produto = {}, const QString& embalagem = {}) const;

    static QString Legenda(TModo modo);
    static TModo DeLegenda(const QString& legenda);
    static TModo Proximo(TModo modo);

private:
    TModo m_modo = Produto;
    QAbstractButton* m_botao = nullptr;
};

// The same modes by their captions, for the order screens that keep the caption itself.
// The search column of a mode: "procod", "proref" or "uvecodbar" (any other mode searches by code).
QString ColunaBuscaProduto(const QString& Modo);
// The condition of a mode on `procod` for the typed text bound to `Marcador` (":0"): the code as a whole number,
// the reference, or a packaging of the product carrying the bar code.
QString CondicaoBuscaProduto(const QString& Modo, const QString& Marcador);
// The mode after `Modo`: "Pro." -> "Ref." -> "C.B." -> "Pro."; anything else gives "Ref.".
QString ProximoModoBuscaProduto(const QString& Modo);
// What a mode's button says in full, as its hint: "Busca pelo código do produto (» muda o modo)".
QString DicaModoBuscaProduto(const QString& Modo);
// The mode's caption on its button, with that hint.
void MostrarModoBuscaProduto(QAbstractButton* Botao, const QString& Modo);

} // namespace tavoren
