#pragma once
// The order's product search "Busca Produto - [v17.06.21.01]", opened modally from item entry: at most 100
// packagings priced for the order's client, representative, payment plan and payment type (f_preco in the client's
// book), with their free stock, searched as the user types in the column under the cursor and coloured by stock,
// promotion and gift campaign (the check boxes double as the legend). The opener reads Escolhido and, when set, the
// current row of DMPVBuscaPro().QueryPro; when it passed a filter value it closes that query afterwards.
//
// Every value is bound: the order's codes, the company, the typed pattern and the opener's filter value; the
// filter's column is one of the columns a code is typed into (procod, proref, uvecodbar, uvecod).

#include "framework/search/FormL.h"

#include <QCheckBox>

namespace tavoren {

// The order the products are priced for (0: none).
struct TContextoBuscaPro {
    int Cliente = 0;
    int Representante = 0;
    int Plano = 0;
    int TipoCobranca = 0;
};

class TFormPVBuscaPro : public TFormPesquisa {
    Q_OBJECT
public:
    // Throws std::invalid_argument for a filter column other than procod, proref, uvecodbar and uvecod.
    explicit TFormPVBuscaPro(const TContextoBuscaPro& Contexto, const QString& ValorFiltro = {},
                             const QString& ColunaFiltro = {}, int Empresa = -1);

    QCheckBox *cbSemEstoque = nullptr, *cbPromocao = nullptr, *cbCampanha = nullptr, *cbBrinde = nullptr,
              *cbDescFlex = nullptr;
    bool Escolhido = false;

    TQuery& Consulta() override;

    // The search statement for the screen's order and check boxes (named markers: :empresa, :cli, :rca, :plpg,
    // :tc, :texto for f_preco, :padrao for the description's LIKE, :filtro).
    QString MontarSQL() const;
    // The statement rewritten to search and sort by a grid column (its field name).
    QString MontarSQLColuna(const QString& Campo) const;
    // Runs the search: the LIKE takes the text; f_preco the filter value when one was passed, the text when the
    // description is searched, else nothing (every product of the book).
    void Pesquisar(const QString& Texto);
    void DefinirColunaBusca(int Coluna);

    int ColunaBusca() const override { return m_colunaBusca; }
    void DBGridBKeyPress(QChar& Key) override;
    void DBGridBDblClick() override;
    QColor DBGridBDrawColumnCell(int linha, int coluna) override;
    void cbSemEstoqueClick();

    void FormShow() override;
    void FormClose(TCloseAction& Action) override;

protected:
    // A search of its own caption and grid columns (field, title): the counter's.
    struct TColunaGrade {
        const char* Campo;
        const char* Titulo;
    };
    TFormPVBuscaPro(const QString& Caption, std::initializer_list<TColunaGrade> Colunas,
                    const TContextoBuscaPro& Contexto, const QString& ValorFiltro, const QString& ColunaFiltro,
                    int Empresa);
    // "Sem estoque" ticked lists every product, those without stock too (the order's search lists only those).
    bool m_semEstoqueTodos = false;
    // The product's picture file in the list (proarqfoto).
    bool m_comFoto = false;
    const QString& ValorFiltro() const { return m_valorFiltro; }
    void LimparValorFiltro() { m_valorFiltro.clear(); }
    void GuardarColunaBusca(int coluna) override { m_colunaBusca = coluna; }
    // Both patterns (f_preco's text and the LIKE) take the typed pattern.
    void Reabrir(const QString& padrao) override;

private:
    QString textoPreco(const QString& padrao) const;
    TContextoBuscaPro m_contexto;
    QString m_valorFiltro, m_colunaFiltro;
    int m_empresa;
    bool m_restricaoRepresentante = false;
    int m_colunaBusca = -1; // none yet: the first search by a column rewrites the statement
};

} // namespace tavoren
