#pragma once
// The checker register "Conferência": the goods checkers the loading screens name, each a party with a
// `conferente` row and its category; the situation is chosen on the screen. Its second page lists the checkers by
// situation and category, exports the list and prints it (RelMotSintetico.RAV). Deleting a checker leaves its
// party. Opened by the dispatcher key "formconferente".

#include "UnFormCadastroParceiro.h"

class QGroupBox;
class QLabel;
class QLineEdit;

namespace tavoren {

class TDBGrid;

const TDeclaracaoTela& DeclaracaoFormConferente();

class TFormConferente : public TFormCadastroParceiro {
    Q_OBJECT
public:
    explicit TFormConferente(QWidget* parent = nullptr);

    // The list of the second page.
    TQuery QueryRelacao;
    TDataSource DsRelacao;

    QGroupBox* RGSituacao = nullptr;       // "Ativo" / "Inativo": property ItemIndex
    QGroupBox* RGFiltroSituacao = nullptr; // "Todos ", "Ativo", "Inativo"
    QLineEdit* EditFiltroCR = nullptr;
    QLabel* PanelTotal = nullptr;
    TDBGrid* DBGridRelacao = nullptr;

    void bbSelecionarClick();
    void bbExportarClick();
    void bbImprimirClick();

protected:
    void AoNovoPapel(TDataSet& Conferente) override;
    void AoCarregar(int Codigo) override;
};

} // namespace tavoren
