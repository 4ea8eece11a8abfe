/*
 * Opens the settings row of the session's company in an editable dialog and writes it back through
 * bbSalvarClick. The constructor builds the widgets first, then opens the row and leaves it in
 * insert or edit state, so typing goes straight into the dataset. Saving, cancelling and Esc all
 * end in done(), where m_salvo decides whether pending edits are dropped.
 */
#include "UnFormCTeConfig.h"

#include "UnDMCTe.h"
#include "framework/data/Sessao.h"
#include "framework/widgets/CompCtrl.h"
#include "framework/widgets/EventosFormulario.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/ProvedorRespostas.h"

#include <stdexcept>

#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>

namespace tavoren {

const QString TFormCTeConfig::AjudaCertificado = QStringLiteral(
    "Informe o número de série do certificado\rDisponível no Internet Explorer no menu\rFerramentas - Opções da "
    "Internet - Conteúdo \rCertificados - Exibir - Detalhes - Número do certificado\rÉ necessario retirar os espaços "
    "em branco \re as letras para maiúsculo");

TFormCTeConfig::TFormCTeConfig(QWidget* parent)
    : QDialog(parent), DM(new TDMConfCTe(this))
{
    auto* area = new QWidget(this);
    // Runs before the member pointers are used: they are null until it fills them. The "confcte"
    // key must match the source name in the screen declaration.
    Componentes.Construir(area, DeclaracaoFormCTeConfig(), {{"confcte", &DM->DsConfCTe}});
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(4, 4, 4, 4);
    l->addWidget(area);
    setObjectName(QStringLiteral("FormCTeConfig"));
    setWindowTitle(QStringLiteral("Configurações de CTe"));
    resize(560, 380);
    for (QPushButton* b : {bbSalvar, bbFechar})
        b->setAutoDefault(false);

    PageControl1->setCurrentIndex(0);
    TCompCtrl::Create(DBEditDirXml);
    TCompCtrl::Create(DBEditNumSerie);
    // A working copy, because replace() changes the string in place.
    QString ajuda = AjudaCertificado;
    Componentes.Controle<QLabel>(QStringLiteral("LabelAjudaCertificado"))->setText(ajuda.replace(u'\r', u'\n'));

    DM->Abrir(Sessao().Empresa);
    if (DM->QConfCTe.IsEmpty())
        DM->QConfCTe.Append();
    else
        DM->QConfCTe.Edit();
    const int ambiente = DM->QConfCTe[u"confcte_ambiente"].AsInteger();
    // The combo has no bound field, so its value is converted by hand: a stored 1 selects index 0
    // and 2 selects index 1. Any other number, such as 0 or 3, gives -1, no selection, which
    // bbSalvarClick refuses.
    ComboBoxAmbiente->setCurrentIndex(ambiente == 1 || ambiente == 2 ? ambiente - 1 : -1);
}

TFormCTeConfig::~TFormCTeConfig() = default;

int TFormCTeConfig::ShowModal()
{
    return ProvedorRespostas().ExecutarModal(*this);
}

void TFormCTeConfig::SpeedButton2Click()
{
    EscolherDiretorio(DBEditDirXml);
}

void TFormCTeConfig::bbSalvarClick()
{
    try {
        if (ComboBoxAmbiente->currentIndex() < 0)
            throw std::runtime_error("Selecione o Ambiente de Destino.");
        if (!DM->QConfCTe.IsEditing())
            DM->QConfCTe.Edit(); // a save that failed to apply left it posted
        DM->QConfCTe[u"confcte_ambiente"].SetAsInteger(ComboBoxAmbiente->currentIndex() + 1);
        DM->Gravar();
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return;
    }
    // Must precede accept(), which calls done(): with the flag still false, done() would cancel a
    // row that is in edit state.
    m_salvo = true;
    accept();
}

void TFormCTeConfig::bbFecharClick()
{
    reject();
}

void TFormCTeConfig::TeclaBaixaPrevia(int& Key, Qt::KeyboardModifiers)
{
    if (Key == Qt::Key_Escape) {
        Key = 0;
        reject();
    }
}

// Closed without a save: the row is left as it was.
void TFormCTeConfig::done(int r)
{
    if (!m_salvo && DM->QConfCTe.IsEditing())
        DM->QConfCTe.Cancel();
    QDialog::done(r);
}

} // namespace tavoren
