#pragma once
// The product search mode of a product code edit, shown on its search button and cycled by the arrow beside it:
// "Pro." the product code, "Ref." the reference, "C.B." a packaging's bar code. Each screen keeps the user's last
// mode under its own stored value (ValoresRegistro.h), read when the screen is made and written when it goes; the
// order screens' functions below keep theirs under "pv_bbpro_Caption".

#include <QString>

class QAbstractButton;

namespace tavoren {

class TModoBuscaProduto {
public:
    enum TModo { Produto, Referencia, CodigoBarras };

    // The mode stored under `registro`; anything but one of the three captions is "Pro.". An empty `registro`: a
    // mode not kept, starting at "Pro.".
    explicit TModoBuscaProduto(const char* registro);
    // The mode kept for the next screen.
    ~TModoBuscaProduto();
    TModoBuscaProduto(const TModoBuscaProduto&) = delete;
    TModoBuscaProduto& operator=(const TModoBuscaProduto&) = delete;

    // The button that shows the mode (its caption follows it from now on).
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
    QString m_registro;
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
// The mode the user last left on an order screen ("Pro." when none), and keeping it for the next one.
QString LerModoBuscaProduto();
void GuardarModoBuscaProduto(const QString& Modo);

} // namespace tavoren
