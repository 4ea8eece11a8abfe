#pragma once
// The four cascaded code lookups of the product hierarchy: department > section > category > sub-category. Each
// level's list and code check are limited to the rows under the upper levels already filled; choosing a row from a
// level's list fills the levels above it (on a record being edited, for data-aware edits) and clears the levels
// below it. Typing a code and leaving the edit checks it without cascading. The screen keeps the object for its
// lifetime (a child of the first code edit); it reads the chosen codes from the edits or their fields.
//
//     new TCriadorLookUpDepartamentalizacao({DBEditDepp, EditDeppDes, bbDepp}, {DBEditSecp, EditSecpDes, bbSecp},
//                                            {DBEditCat, EditCatDes, bbCat}, {DBEditSCat, EditSCatDes, bbSCat});

#include "framework/search/UnCriadorLookup.h"

#include <array>

namespace tavoren {

class TCriadorLookUpDepartamentalizacao : public QObject {
    Q_OBJECT
public:
    struct TNivel {
        QLineEdit* Codigo;    // a plain edit or a TDBEdit
        QLineEdit* Descricao;
        QAbstractButton* Botao;
    };
    enum { Departamento = 0, Secao = 1, Categoria = 2, SubCategoria = 3 };

    TCriadorLookUpDepartamentalizacao(TNivel Departamento, TNivel Secao, TNivel Categoria, TNivel SubCategoria);

    // The SQL callback of every level (kind 1 by code, kind 2 listing); empty for any other edit. The upper
    // levels' codes enter the text as whole numbers only.
    void ObterSQL(QWidget* Sender, quint8 Kind, QString& SQL) const;
    TCriadorLookup* Lookup(int Nivel) const { return m_lookups[Nivel]; }

    // A code typed and left changed on a record being edited fills the levels above it from the code (when the
    // code names a row) and clears the levels below it, as a choice from the list does. Off: typing only checks.
    bool CascatearAoDigitar = false;

    // The search of a level (its button): when a row is taken, the levels above are filled and those below cleared.
    bool Pesquisar(int Nivel);

private:
    // The upper level of `Nivel` from the code in `Nivel`, and so on up; only for a code in a plain edit or in a
    // data-aware edit whose record is being edited.
    void PreencherAcima(int Nivel);
    void Limpar(int Nivel);
    void Cascatear(int Nivel);
    void Escrever(QLineEdit* Edit, const QString& Texto);
    bool Editavel(QLineEdit* Codigo) const;
    int CodigoNivel(int Nivel) const;

    std::array<TNivel, 4> m_niveis;
    std::array<TCriadorLookup*, 4> m_lookups{};
    std::array<QString, 4> m_textoEntrada; // each code as it was when its edit was entered
};

} // namespace tavoren
