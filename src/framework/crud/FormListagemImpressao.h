#pragma once
// The screen MostrarListagemImpressao fills and shows: the listing's query, a grid of it and the heading lines. The
// framework's own shows them only; the reports register the screen that prints and exports them
// (DefinirFabricaListagemImpressao).

#include "framework/data/DataSet.h"
#include "framework/widgets/UnBase.h"

#include <functional>
#include <memory>

class QTextEdit;
class QVBoxLayout;

namespace tavoren {

class TDBGrid;

class TFormListagemImpressao : public TFormBase {
    Q_OBJECT
public:
    explicit TFormListagemImpressao(QWidget* parent = nullptr);
    ~TFormListagemImpressao() override;

    // The listing's rows, opened (handed over by MostrarListagemImpressao).
    void DefinirConsulta(std::unique_ptr<TQuery> Consulta);
    TQuery* Query1() const { return m_query.get(); }

    QVBoxLayout* Layout = nullptr; // the area's layout: a derived screen puts its toolbar first
    QTextEdit* RichEdit1 = nullptr;
    TDBGrid* DBGrid1 = nullptr;
    TDataSource DataSource1;
    QString TituloListagem; // "Listagem de " + the screen's title

private:
    std::unique_ptr<TQuery> m_query;
};

using TFabricaListagemImpressao = std::function<std::unique_ptr<TFormListagemImpressao>()>;
// The screen the listings open from now on (empty: the framework's own).
void DefinirFabricaListagemImpressao(TFabricaListagemImpressao Fabrica);
std::unique_ptr<TFormListagemImpressao> CriarListagemImpressao();

} // namespace tavoren
