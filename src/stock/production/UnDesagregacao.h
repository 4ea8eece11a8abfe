#pragma once
// "Desagregação" (TFormDesagregacao, routine "formdesagregacao", menu "Compras"): the entry invoices whose lines
// hold main products of cuts, with each line's cuts previewed at the line's unit costs; the marked invoices are cut
// one by one (DesagregarNotas, each in its own transaction, the wait window telling how far it got), the run
// stopping at the first failure with what it did reported. Layout: UnDesagregacaoTela.cpp. See docs/production.md.

#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

class QAbstractButton;

namespace tavoren {

class TDBGrid;
class TGridCustomizado;

const TDeclaracaoTela& DeclaracaoFormDesagregacao();

class TFormDesagregacao : public TFormBase {
    Q_OBJECT
public:
    explicit TFormDesagregacao(QWidget* parent = nullptr);

    TQuery QueryFornNF, QNFI, QueryProCorte;
    TDataSource DsFornNF, DsNFI, DsProCorte;
    TConstrutorTela Componentes{this};
    TDBGrid *DBGridNF = nullptr, *DBGridItens = nullptr, *DBGridCortes = nullptr;
    QAbstractButton *tbSelecionar = nullptr, *tbLiberar = nullptr, *tbSair = nullptr;
    TGridCustomizado* Marcas = nullptr;

    void tbSelecionarClick();
    void tbLiberarClick();
    // A row of the list marked or unmarked, as a space on the mark column does.
    void Marcar(int Nota, bool Marcada);

    void FormShow() override;
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;

private:
    void AbrirItens();
    void AbrirCortes();
};

} // namespace tavoren
