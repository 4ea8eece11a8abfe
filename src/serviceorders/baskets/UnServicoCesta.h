#pragma once
// The basket composition register's data: a basket product made by hand with its stock row, main packaging and
// main supplier from the company's basket defaults (confcb), its components (cbi), and its deletion. Each write runs
// in one transaction on the caller's connection; a refusal throws ERecusaCesta before anything is written.

#include "framework/data/Database.h"

#include <QList>
#include <QString>

#include <stdexcept>

namespace tavoren {

class ERecusaCesta : public std::runtime_error {
public:
    explicit ERecusaCesta(const QString& Mensagem, const QString& Campo = {})
        : std::runtime_error(Mensagem.toStdString()), m_campo(Campo)
    {
    }
    // The edit to focus ("prodes", "codigo", "qtde"), empty when none.
    QString Campo() const { return m_campo; }

private:
    QString m_campo;
};

struct TComponenteCesta {
    int Produto = 0;
    QString Descricao;
    double Quantidade = 0;
    double Disponivel = 0; // free stock in main packagings
};

struct TCestaComposicao {
    int Codigo = 0; // 0: a basket not yet saved
    QString Descricao;
    QList<TComponenteCesta> Itens;
};

// A component's description: a product whose stock row in the company has the application 'RE', with a brand
// and a main packaging; empty when it is none.
QString DescricaoComponenteCesta(TDatabase& Banco, int Produto);
// The component with its description and free stock; Produto 0 when it cannot be a component.
TComponenteCesta LerComponenteCesta(TDatabase& Banco, int Produto);

// The typed code and quantity of a component, both whole numbers other than 0; throws ERecusaCesta with
// "Informe o produto" (Campo "codigo") or "Informe a Qtde que compoe o produto" (Campo "qtde").
TComponenteCesta ValidarItemComposicao(TDatabase& Banco, const QString& Codigo, const QString& Quantidade);

// A basket of the company (stock row with the application 'CB') with its components; Codigo 0 when none.
TCestaComposicao CarregarCesta(TDatabase& Banco, int Cesta);

// Saves the basket: a new one gets its product, stock row, main packaging and main supplier from the company's
// confcb row, written by the product register's save (products/record/UnCadastroProdutoPadrao.h, whose rules may
// refuse it with their own messages); an altered one only its description and the alteration audit. The
// components are written as shown, in the same transaction. Returns (and stores in `Cesta`) the basket's code.
int GravarCesta(TDatabase& Banco, TCestaComposicao& Cesta);

// The usage that keeps a basket product from being deleted, as the message to show; empty when it is free.
QString UsoCesta(TDatabase& Banco, int Cesta);

// Deletes a basket product with its components, supplier rows, packagings and stock rows (the stock through
// ExcluirEstoqueProduto, which refuses a row holding stock), all or nothing. Refused while it is used.
void ExcluirCesta(TDatabase& Banco, int Cesta);

} // namespace tavoren
