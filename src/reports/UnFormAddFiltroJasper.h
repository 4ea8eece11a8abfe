#pragma once
// "Adicionar Filtro": the name and kind of a new filter of the report designer. "&OK" keeps the user until both
// are given ("Informe o nome do novo filtro", "Informe o tipo do novo filtro"); "&Cancelar" and Esc leave.

#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

namespace tavoren {

class TFormAddFiltroJasper : public TFormBase {
    Q_OBJECT
public:
    explicit TFormAddFiltroJasper(QWidget* parent = nullptr);

    TConstrutorTela Componentes{this};
    QLineEdit* EditNome = nullptr;
    QGroupBox* rgTipo = nullptr;

    QString Nome() const;
    // 0 "Valor", 1 "Data", 2 "LooKup de Busca", 3 "ComboBox", 4 "Radio"; -1 none chosen.
    int Tipo() const;

    void bbOkClick();
    void bbCancelClick();
};

const TDeclaracaoTela& DeclaracaoFormAddFiltroJasper();

} // namespace tavoren
