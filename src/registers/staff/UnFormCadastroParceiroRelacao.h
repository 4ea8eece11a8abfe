#pragma once
// The party registers whose role has a commission category and a situation chosen on the screen (drivers,
// checkers): the situation option group of the record ("Ativo" / "Inativo"), and the second page that lists the
// role's parties by category and situation (the category bound), exports the list to the desktop and prints it
// through the report project "RelMotSintetico.RAV". The register's declaration names the members below (Em) and the
// list's source "relacao".

#include "framework/crud/UnFormCadastroParceiro.h"

class QGroupBox;
class QLabel;
class QLineEdit;

namespace tavoren {

class TDBGrid;

// The declaration's end the registers share: the situation option group of the record and the page "Relação"
// (filters, buttons, the list with `Colunas`, the total), closing the record's page and the tab control.
std::vector<TItem> PaginaRelacaoParceiros(std::initializer_list<TColunaGrade> Colunas);

struct TRelacaoParceiros {
    // The list's select up to its joins (the role, the party and the category `cr`); the situation, the category
    // and the order are added to it.
    QString Selecao;
    QString Ordem;       // "order by parcod"
    QString Exportacao;  // the desktop file's name before the date ("Relacao_de_Motoristas ")
};

class TFormCadastroParceiroRelacao : public TFormCadastroParceiro {
    Q_OBJECT
public:
    TFormCadastroParceiroRelacao(const TConfiguracaoCadastroParceiro& Configuracao, TRelacaoParceiros Relacao,
                                 QWidget* parent = nullptr);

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
    void AoNovoPapel(TDataSet& Papel) override;
    void AoCarregar(int Codigo) override;

private:
    TRelacaoParceiros m_relacao;
};

} // namespace tavoren
