#pragma once
// "Manutenção de Comissões de Frota": the trip commission of each fleet category in a region (`comissaoviagem`, one
// row per region and category). "Buscar" chooses a region and shows its rows; "Alterar" opens the entry panel over
// the grid (category, fixed value, value; Enter in the value writes the row, a category already in the grid offers
// to alter or delete its row - a deletion is written at once); "Gravar" writes the region's rows in one transaction.
// Two states, consulting and altering. Opened by the dispatcher key "formcomissviagem".

#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

#include <memory>

class QLabel;
class QLineEdit;

namespace tavoren {

class TDBGrid;
class TPainelGRID;

const TDeclaracaoTela& DeclaracaoFormComissViagem();

class TFormComissViagem : public TFormBase {
    Q_OBJECT
public:
    explicit TFormComissViagem(QWidget* parent = nullptr);
    ~TFormComissViagem() override;

    TUpdateSQL UsComiss;
    TQuery QueryComiss;
    TDataSource DsComiss;
    TConstrutorTela Componentes{this};
    QLineEdit *EditCateg = nullptr, *EditCategDes = nullptr, *EditVlFixo = nullptr, *EditValor = nullptr;
    QLineEdit *EditRegiao = nullptr, *EditRegiaoDes = nullptr;
    QLabel* PanelCodigo = nullptr;
    TDBGrid* DBGrid1 = nullptr;

    // The region shown (0: none) and whether the screen is altering.
    int Regiao() const { return m_regiao; }
    bool Alterando() const { return m_alterando; }
    // The region's rows shown, consulting.
    void CarregarRegiao(int Regiao, const QString& Descricao);

    void tbBuscarClick();
    void tbAlterarClick();
    void tbGravarClick();
    void tbSairClick() { close(); }
    // Saves the region's rows; false (the message shown, altering kept) when refused or failed.
    bool Gravar();
    void FormClose(TCloseAction& Action) override;
    // Enter in the value edit confirms the row: it is not turned into a move to the next control there.
    void FormKeyPress(QChar& Key) override;

private:
    void mudarEstado(bool Alterando);

    std::unique_ptr<TPainelGRID> m_painel;
    int m_regiao = 0;
    QString m_regiaoDes;
    bool m_alterando = false;
    bool m_painelPronto = false;
};

} // namespace tavoren
