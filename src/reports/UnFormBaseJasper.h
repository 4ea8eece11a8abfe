#pragma once
// The base of the report screens run on the report server: the tool bar "&Gerar" / "A&juda" / "&Sair", the output
// "Formato" (HTML, PDF, XLS, TXT) and the "Layout". "&Gerar" starts the parameter text with the format and the
// user ("formato=pdf&P_USU=<trade name>&", each only when not empty) and hands it to the screen, which appends its
// own pairs and runs its report (AbrirRelatorioNavegador). A screen declares its parts with these:
//
//     Tela("FormTabPreco", "Tabela de Preços"),
//     BarraRelatorioJasper<TFormTabPreco>(), ... its filters ..., OpcoesRelatorioJasper()
//
// and calls MontarRelatorio(declaration) in its constructor.

#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

#include <QGroupBox>

#include <vector>

namespace tavoren {

class TFormBaseJasper : public TFormBase {
    Q_OBJECT
public:
    explicit TFormBaseJasper(QWidget* parent = nullptr);

    TConstrutorTela Tela;
    QGroupBox* RgFormato = nullptr;
    QGroupBox* RgLayout = nullptr;

    // 0 HTML, 1 PDF, 2 XLS, 3 TXT; -1 none.
    int Formato() const;
    void EscolherFormato(int Indice);

    void tbImprimirClick();
    void tbSairClick();

protected:
    // Builds the screen's declaration into its area; the first format is chosen when none is.
    void MontarRelatorio(const TDeclaracaoTela& Declaracao);
    // The screen's own pairs after the base's, and its report run; nothing when it refuses (it says why).
    virtual void GerarRelatorio(QString& Parametros) = 0;
};

// The tool bar of a report screen.
template <class T> std::vector<TItem> BarraRelatorioJasper()
{
    return {Painel("PanelBarra"),
            Botao("tbImprimir", "&Gerar").LarguraMinima(70).AoClicar(&T::tbImprimirClick),
            Botao("tbAjuda", "A&juda").LarguraMinima(60),
            Botao("tbSair", "&Sair").LarguraMinima(60).AoClicar(&T::tbSairClick),
            Espaco(),
            Fim(),
            Linha()};
}

// The output and layout choices.
std::vector<TItem> OpcoesRelatorioJasper();

} // namespace tavoren
