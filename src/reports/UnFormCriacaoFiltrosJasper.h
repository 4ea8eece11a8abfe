#pragma once
// "Manutenção de Filtros de Relatórios" (dispatcher key "formrel"): users register their own reports - name,
// report file, the menu group of the tree menu - and the report's filters, added, removed, reordered and edited
// property by property while the page "Pré-Visualização" shows the filter screen as it will be. Nothing reaches
// the database before "&Gravar", which writes report, menu entry ("rel<code>") and definition in one transaction
// (UnDMRelatorio.h); a lookup filter whose SELECT the reporting role cannot run as one SELECT is refused first.
// "Executar" opens the filter screen of the definition on screen, as users will run it.

#include "UnCriadorFiltrosJasper.h"
#include "UnDMRelatorio.h"
#include "UnDadosRelatorioJasper.h"
#include "UnFormFiltroJasperArquivo.h"
#include "framework/crud/UnFormCRUD.h"
#include "framework/widgets/ConstrutorTela.h"

#include <QPointer>

#include <memory>

class QTableWidget;

namespace tavoren {

class TFormCriacaoFiltrosJasper : public TFormCRUD {
    Q_OBJECT
public:
    // `Banco`: the connection of its rows (dbkuo by default).
    explicit TFormCriacaoFiltrosJasper(QWidget* parent = nullptr, TDatabase* Banco = nullptr);
    ~TFormCriacaoFiltrosJasper() override;

    TDataSource* GetDataSourcePrincipal() override;
    TDMRelatorio& DM() const { return *m_dm; }
    TDadosRelatorioJasper& Dados() { return m_dados; }
    TItemRelatorioJasper* ItemAtual() const { return m_itemAtual; }

    TConstrutorTela Componentes{this};
    QToolButton* tbExecutar = nullptr;
    QTableWidget* vlParametros = nullptr;
    QTableWidget* sgAtributos = nullptr;
    QGroupBox* gbAtributos = nullptr;
    QGroupBox* gbFiltros = nullptr;
    QGroupBox* gbMultiLinha = nullptr;
    QPlainTextEdit* MemoMultLinha = nullptr;
    QWidget* TbSPreview = nullptr;
    QLineEdit* EditMenuDes = nullptr;
    // The last filter screen "Executar" opened.
    QPointer<TFormFiltroJasperArquivo> Execucao;

    void tbNovoClick();
    void tbAlterarClick();
    void tbGravarClick();
    void tbExcluirClick();
    void tbBuscarClick();
    void tbExecutarClick();
    void SbDir1Click();
    void NovoFiltro1Click();
    void bbExcluirClick();
    void bbSubirClick();
    void bbDescerClick();
    void vlParametrosClick();

    // The definition made ready for its row - its name "rel<code>.xml", the report file typed, the memo's text
    // applied - and its text.
    QString GravarDefinicao();
    void MostrarFiltros();
    void MostrarAtributos(TItemRelatorioJasper* Item);
    // The attribute of a row set from its value cell, the preview rebuilt.
    void sgAtributosSetEditText(int Linha);
    void RefazerPrevia();

    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;
    // Letters keep their case in the attributes, the memo, the name and the file: a SELECT's literals and a file
    // name are typed as meant.
    void FormKeyPress(QChar& Key) override;
    void FormShow() override;

protected:
    void AoInicializar() override;

private:
    void EstadoMudou(TEstadoTela Estado);
    void RegistroMudou();
    void SelecionarLinha(int Linha);
    void MostrarMemo(int Linha);

    std::unique_ptr<TDMRelatorio> m_dm;
    TDadosRelatorioJasper m_dados;
    std::unique_ptr<TCriadorFiltrosJasper> m_previa;
    TItemRelatorioJasper* m_itemAtual = nullptr;
    bool m_modificado = false;
    bool m_preenchendo = false;
};

const TDeclaracaoTela& DeclaracaoFormCriacaoFiltrosJasper();

} // namespace tavoren
