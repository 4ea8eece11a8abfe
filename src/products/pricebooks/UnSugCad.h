#pragma once
// "Imprimir Sugestão de Cadastro" (key "frmsugcad"): for a price book and a sales channel, the sold box packagings of
// the products a client can be offered, per brand and subcategory, with their bar codes, unit and box prices from the
// channel's price table (`TabelaPrecoCanal`, its column of the book's shortest payment condition through
// `ObterColunaPrecoTabela`). Rows are marked and prices may be retyped in the grid for the print only (never
// written); "&Imprimir" draws the marked rows on A4 pages, "Exportar" writes them to the desktop. A book without a
// payment condition, or a table without its price column, is refused with a message. Every typed code is bound.

#include "framework/data/ComandoSQL.h"
#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;

namespace tavoren {

class TDBGrid;

struct TFiltrosSugCad {
    int Empresa = 0, Livro = 0, Departamento = 0, Secao = 0, Categoria = 0, SubCategoria = 0, Segmento = 0, Marca = 0,
        Fornecedor = 0;
    QString Tabela, Coluna; // the channel's price table and the book's price column, both checked
};

// The selection; the table and column must come from TabelaPrecoCanal and ObterColunaPrecoTabela.
TTrechoSQL SQLSugCad(const TFiltrosSugCad& Filtros);

class TFrmSugCad : public TFormBase {
    Q_OBJECT
public:
    explicit TFrmSugCad(QWidget* parent = nullptr);

    TQuery QSugCad;
    TDataSource DSSugCad;
    TConstrutorTela Componentes{this};

    QLineEdit *EditLP = nullptr, *EditLPDes = nullptr, *EditDepCod = nullptr, *EditSecpCod = nullptr,
              *EditCatCod = nullptr, *EditScatCod = nullptr, *EditSegCod = nullptr, *EditMarca = nullptr,
              *EditFor = nullptr;
    QComboBox* ComboBoxTitulo = nullptr;
    QGroupBox* RgCanal = nullptr;
    QCheckBox* checkContribuinte = nullptr;
    TDBGrid* DBGrid1 = nullptr;

    void ToolButton1Click();
    void Selecionar();
    void tbImprimirClick();
    void tbExportarClick();
    void tbSairClick() { close(); }
    void DBGrid1DblClick();
    void DBGrid1TitleClick(int Coluna);
    void FormShow() override;

private:
    void habilitar();
    bool m_alterandoPreco = false;
    QString m_marcaTitulo = QStringLiteral("X");
};

const TDeclaracaoTela& DeclaracaoFrmSugCad();

} // namespace tavoren
