#pragma once
// "Filtro Arquivo": the filter screen of a user report, built from its definition (UnCriadorFiltrosJasper.h) in
// `Panel2`. "&Gerar" sends the report file (the definition's Jasper) to the desktop viewer with one line per
// filter in the definition's order (an empty value as "0"), in the output of `rgFormato` ("Visualizar", "PDF",
// "Excel(XLS)"; "PDF" at first). The definition is text in memory: the menu's screen reads the report's row, the
// designer hands what it shows - no file is written or read.

#include "UnCriadorFiltrosJasper.h"
#include "UnDadosRelatorioJasper.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

#include <memory>

namespace tavoren {

class TFormFiltroJasperArquivo : public TFormBase {
    Q_OBJECT
public:
    explicit TFormFiltroJasperArquivo(QWidget* parent = nullptr);
    ~TFormFiltroJasperArquivo() override;

    TConstrutorTela Tela{this};
    QLabel* PanelTitulo = nullptr;
    QWidget* Panel2 = nullptr;

    // The filters of a definition's text; unreadable text throws (EDefinicaoRelatorio) and shows none.
    void MontarFiltros(const QString& Definicao);
    // The report of that code, its name as caption and title, its stored definition.
    void AbrirRelatorio(int Codigo, const QString& Descricao);

    void tbGerarClick();
    void tbSairClick();

    const TDadosRelatorioJasper& Dados() const { return m_dados; }
    TCriadorFiltrosJasper* Criador() const { return m_criador.get(); }

private:
    TDadosRelatorioJasper m_dados;
    std::unique_ptr<TCriadorFiltrosJasper> m_criador;
};

const TDeclaracaoTela& DeclaracaoFormFiltroJasperArquivo();

} // namespace tavoren
