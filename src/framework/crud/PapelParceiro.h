#pragma once
// The role a party register gives its party: the register hands the party record (CadastroParceiro.h), the
// document check (EventosDocumento.h) and the shared role save (EventosPermissao.h) its role table and key, the
// kind of document it takes, its role row and its own steps. The framework knows a register only through this.
//
//     Papel = {QStringLiteral("rep"), QStringLiteral("repparcod"), u'A', &QueryRep};
//     RegistrarPapelParceiro(this, &Papel);   // while the screen exists

#include <QList>
#include <QString>

#include <functional>

class QWidget;

namespace tavoren {

class TDataSet;

struct TPapelParceiro {
    QString Tabela;               // the role table: "cli", "rep" ...
    QString Chave;                // its column holding the party code: "cliparcod"
    // The document it takes: 'F' a CPF, 'J' a CNPJ, 'A' either (by its number of digits); a null character
    // takes none (every number is refused).
    QChar Documento = u'A';
    TDataSet* DataSet = nullptr;  // the role row, keyed by Chave
    // The situation chosen on the screen: 0 "A", 1 "I"; anything else (or no function) leaves parsit alone.
    std::function<int()> SituacaoEscolhida;
    // The party has no trade name of its own: parfan takes pardes on saving.
    bool SemNomeFantasia = false;
    // The role's own steps of the shared role save: before its row is prepared and posted (refuses by throwing),
    // and after the party and role rows are applied, inside the save's transaction.
    std::function<void(TDataSet& Papel)> AntesGravar;
    std::function<void(bool Inclusao, int Codigo)> AposGravar;
};

// The roles of the open party registers. A register registers its role while it exists (a null role, or the
// screen's destruction, forgets it); registering again moves it to the end.
void RegistrarPapelParceiro(QWidget* Tela, TPapelParceiro* Papel);
// The open roles in the order they were registered.
QList<TPapelParceiro*> PapeisParceiroAbertos();
// The role and the screen of the register registered last among the open ones; nullptr when none.
TPapelParceiro* PapelParceiroAberto();
QWidget* TelaParceiroAberta();
// The role of the register that holds `Widget` (the widget itself or the window it belongs to, walking up from a
// dialog to the window that owns it); nullptr when that is no registered register.
TPapelParceiro* PapelParceiroDaTela(QWidget* Widget);

} // namespace tavoren
