#pragma once
// The document bordereau ("Borderô de Documentos"): a numbered list of a company's open receivable titles handed to
// one representative or driver with an observation. A new bordereau lists the titles on no bordereau under the
// filters; the marked ones are written with it by the title service (GravarBordero, UnBorderoDocumentos.h), which
// takes each title only while it is still free, so a title another workstation put on a bordereau meanwhile refuses
// the save by its number. A saved bordereau lists exactly its titles and can only be printed or deleted; deleting
// it releases them. Every filter value is bound. "&Novo" and "&Excluir" follow the user's rights on the screen.

#include "UnTitulosCobranca.h"
#include "framework/crud/EventosPermissao.h"
#include "framework/data/ComandoSQL.h"
#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

#include <QDate>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;

namespace tavoren {

class TDBGrid;
class TGridCustomizado;

// The free titles a new bordereau may take (Situacao up to "Devolvidos Reapresentáveis").
using TFiltroTitulosBordero = TFiltroTitulosCobranca;

TTrechoSQL SQLTitulosLivresBordero(const TFiltroTitulosBordero& Filtro);
// The titles of a bordereau, whatever their status or company.
TTrechoSQL SQLTitulosBordero(int Bordero);

class TFormBorDoc : public TFormBase {
    Q_OBJECT
public:
    explicit TFormBorDoc(QWidget* parent = nullptr);

    TQuery QBordero, QueryDoc;
    TDataSource DsBordero, DsDoc;
    TConstrutorTela Componentes{this};

    QLineEdit *EditDoc = nullptr, *EditNF = nullptr, *EditTC = nullptr, *EditCli = nullptr, *EditNN = nullptr,
              *EditValor = nullptr, *EditRCADes = nullptr;
    QComboBox *ComboSituacao = nullptr, *ComboData = nullptr;
    QDateEdit *DTPVenc1 = nullptr, *DTPVenc2 = nullptr;
    QCheckBox* CBQData = nullptr;
    TDBGrid* DBGrid1 = nullptr;

    // "RECEBER" (the menu's) unless the screen was opened with another kind word.
    bool Receber() const;
    TFiltroTitulosBordero Filtro() const;
    bool Inserindo() const;

    void tbNovoClick();
    void tbGravarClick();
    void tbExcluirClick();
    void tbBuscarClick();
    void tbImprimirClick();
    void tbSairClick();
    void btnSelecionarClick();
    // The current title marked or unmarked (a double click); a title without account is refused.
    void AlternarMarca();
    // The check column's title: every title with an account marked, or all unmarked.
    void MarcarTodos();
    // The bordereau of that code shown with its titles.
    void MostrarBordero(int Codigo);

    void FormShow() override;
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;

private:
    void mostrarEstado();
    void mostrarTotais();
    void aposRolar();

    TGridCustomizado* m_busca = nullptr;
    // The user's rights on the screen, read as it opens: insert gates "&Novo", delete gates "&Excluir".
    TPermissoesTela m_permissoes;
    bool m_mostrada = false;
};

const TDeclaracaoTela& DeclaracaoFormBorDoc();

} // namespace tavoren
