/*
 * Lets a user pick a representative, month and year, edit the goals per business line in a grid,
 * and store them as one batch. Edits stay in the cached dataset until tbGravarClick collects the
 * rows and hands them to GravarMetasRcaDistri. The alteracao method switches between browsing and
 * editing and keeps buttons, filters and grid in step. Changing a filter closes the list, so
 * saving relies on the filters still naming the rows shown.
 */
#include "UnFormMetaRcaDistri.h"

#include "UnMetaRcaDistri.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/Feriados.h"
#include "framework/data/Sessao.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTeclado.h"
#include "framework/widgets/EventosTela.h"

#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>

namespace tavoren {

namespace {

// The columns open to typing; alteracao makes the others read-only. The types appear here by their
// description, since the letter fields are not in the grid.
const char* const kColunasMeta[] = {"mrd_fat_valor", "fat_tipo_premio_des", "mrd_fat_premio",
                                    "mrd_mix_valor", "mix_tipo_premio_des", "mrd_mix_premio"};

// A premium type column takes "Percentual" or "Valor" (or their letters) and keeps its letter beside; any other
// text is refused.
void ligarTipo(TDataSet& d, const char* descricao, const char* letra)
{
    TField& f = d[descricao];
    // An owned copy, because the handler runs long after this function has returned.
    const QString coluna = QString::fromLatin1(letra);
    f.OnSetText = [coluna](TField& Sender, const QString& Texto) {
        const QString t = Texto.trimmed().toUpper();
        // Description and letter are emptied together, so that saving, which reads only the
        // letter, agrees with what the grid shows.
        if (t.isEmpty()) {
            Sender.Clear();
            Sender.DataSet()[coluna].SetValue(QString());
            return;
        }
        // The typed text must be the beginning of one of the two words: " perc " becomes "PERC"
        // and passes, while "PX" or "Valores" is refused. Throwing before either field is set
        // keeps the previous pair.
        if (!QStringLiteral("PERCENTUAL").startsWith(t) && !QStringLiteral("VALOR").startsWith(t))
            throw EDatabaseError(QStringLiteral("Invalid premium type '%1'").arg(Texto),
                                 QStringLiteral("Tipo de prêmio \"%1\" inválido: escolha Percentual ou Valor.")
                                     .arg(Texto.trimmed()));
        // The words begin with different letters, so after the prefix test the first letter
        // decides: "PERC" stores "Percentual" here and "P" in the letter field.
        const bool percentual = t.startsWith(u'P');
        Sender.SetValue(percentual ? QStringLiteral("Percentual") : QStringLiteral("Valor"));
        Sender.DataSet()[coluna].SetValue(percentual ? QStringLiteral("P") : QStringLiteral("V"));
    };
}

// Type columns are told apart by having a pick list, so a list added to another column would give
// it the same key and click behaviour. No selected column counts as no.
bool colunaTipo(const TColumn* c)
{
    return c && !c->PickList.isEmpty();
}

TDecimal decimal(const TField& f)
{
    return f.IsNull() ? TDecimal() : f.AsDecimal();
}

} // namespace

TFormMetaRcaDistri::TFormMetaRcaDistri(QWidget* parent) : TFormBase(parent), DsMetas(&QMetas, true)
{
    QMetas.Name = QStringLiteral("QMetas");
    // Posted rows stay in memory, which lets Escape drop the whole edit and lets a failed save be
    // corrected and tried again.
    QMetas.SetCachedUpdates(true);
    std::vector<TFieldDef> campos{TFieldDef("codigo_mestre").ReadOnly(), TFieldDef("descricao_mestre").ReadOnly()};
    for (const char* c : {"mrd_rcaparcod", "mrd_mestre_cod", "mrd_tipo_meta", "mrd_mes", "mrd_ano", "mrd_qtde_diasuteis"})
        campos.push_back(TFieldDef(c).DataType(TFieldType::ftInteger));
    campos.push_back(TFieldDef("mrd_fat_valor").DataType(TFieldType::ftFloat).Money());
    campos.push_back(TFieldDef("mrd_fat_tipo_premio").DataType(TFieldType::ftString).Size(1));
    campos.push_back(TFieldDef("mrd_fat_premio").DataType(TFieldType::ftFloat).Money());
    campos.push_back(TFieldDef("mrd_mix_valor").DataType(TFieldType::ftFloat).Format(QStringLiteral("#,#0.00")));
    campos.push_back(TFieldDef("mrd_mix_tipo_premio").DataType(TFieldType::ftString).Size(1));
    campos.push_back(TFieldDef("mrd_mix_premio").DataType(TFieldType::ftFloat).Format(QStringLiteral("#,#0.00")));
    campos.push_back(TFieldDef("fat_tipo_premio_des").DataType(TFieldType::ftString).Size(20));
    campos.push_back(TFieldDef("mix_tipo_premio_des").DataType(TFieldType::ftString).Size(20));
    QMetas.SetFieldDefs(campos);
    Componentes.Construir(AreaCliente(), DeclaracaoFormMetaRcaDistri(), {{"metas", &DsMetas}});
    // The query decides which business lines appear; the grid may change their goals but not add
    // or remove rows.
    QMetas.BeforeInsert = [](TDataSet&) { Abort(); };
    QMetas.BeforeDelete = [](TDataSet&) { Abort(); };
    QMetas.AfterOpen = [](TDataSet& d) {
        ligarTipo(d, "fat_tipo_premio_des", "mrd_fat_tipo_premio");
        ligarTipo(d, "mix_tipo_premio_des", "mrd_mix_tipo_premio");
    };
    // The same goal kind chooses the statement, is bound as its last parameter and is passed on
    // when saving, so rows are read and written under one kind.
    m_tipoMeta = AbrirConsultaValor(QStringLiteral("select conf_tipo_meta from conf where confempparcod =:0"),
                                    ObterCodigoEmpresa())
                     .toInt();
    QMetas.SetSQL(SQLMetasRcaDistri(m_tipoMeta));
    TEventosControle::De(EditAno)->OnKeyPress = [](QWidget*, QChar& k) { FiltrarTeclaNumerica(k); };
    EditAno->setText(QString::number(ObterDataHoraServidor().date().year()));
    // The type columns are chosen from their list, never typed; a click opens the list at once.
    TEventosControle::De(DBGrid1)->OnKeyPress = [this](QWidget*, QChar& k) {
        // Replacing the character with a null one swallows printable keys; control characters such
        // as Enter still get through.
        if (k.isPrint() && colunaTipo(DBGrid1->SelectedColumn()))
            k = QChar();
    };
    connect(DBGrid1, &QAbstractItemView::clicked, this, [this] {
        if (colunaTipo(DBGrid1->SelectedColumn()))
            DBGrid1->AbrirListaCelula();
    });
    // Another representative: the list shown is no longer his.
    connect(EditRCA, &QLineEdit::textChanged, this, [this] { QMetas.Close(); tbAlterar->setEnabled(false); });
    alteracao(false);
    tbAlterar->setEnabled(false);
}

TFormMetaRcaDistri::~TFormMetaRcaDistri() = default;

void TFormMetaRcaDistri::FormShow()
{
    TFormBase::FormShow();
    PrepararTela(this);
}

// The combo's index serves as the month number because entry 0 is the placeholder: "Março" is 3. A
// blank or non-numeric year converts to 0 and clears the day count.
void TFormMetaRcaDistri::MudouPeriodo()
{
    const int ano = EditAno->text().trimmed().toInt();
    const int mes = ComboMes->currentIndex();
    if (ano <= 0 || mes <= 0)
        EditDiasUteis->clear();
    else
        EditDiasUteis->setText(QString::number(ObterDiasUteisMes(ano, mes).size()));
    QMetas.Close();
    if (tbAlterar)
        tbAlterar->setEnabled(false);
}

// Checks the filters in turn and stops at the first bad one, putting the focus there. True means
// that the query was opened, even if it returned no rows; tbAlterar is enabled only when there are
// some.
bool TFormMetaRcaDistri::tbSelecionarClick()
{
    if (EditAno->text().trimmed().toInt() <= 0) {
        MostrarMensagem(QStringLiteral("Insira um Ano válido."), tmAdvertencia);
        EditAno->setFocus();
        return false;
    }
    if (ComboMes->currentIndex() <= 0) {
        MostrarMensagem(QStringLiteral("Selecione um Mês válido."), tmAdvertencia);
        ComboMes->setFocus();
        return false;
    }
    if (EditRCA->text().trimmed().toInt() <= 0) {
        MostrarMensagem(QStringLiteral("Selecione um R.C.A. válido."), tmAdvertencia);
        EditRCA->setFocus();
        return false;
    }
    if (QMetas.SQL().isEmpty()) {
        MostrarMensagem(QStringLiteral("Tipo de meta da configuração da empresa inválido."), tmAdvertencia);
        return false;
    }
    QMetas.Close();
    // The order is fixed by the statement's numbered parameters: representative, month, year, goal
    // kind.
    QMetas.Open(QVariantList{EditRCA->text().trimmed().toInt(), ComboMes->currentIndex(),
                             EditAno->text().trimmed().toInt(), m_tipoMeta});
    tbAlterar->setEnabled(QMetas.RecordCount() > 0);
    return true;
}

// Filters are locked during editing because tbGravarClick reads representative, month and year
// from them again; a change in between would store the goals under another key.
void TFormMetaRcaDistri::alteracao(bool Sim)
{
    m_alterando = Sim;
    tbGravar->setEnabled(Sim);
    tbAlterar->setEnabled(!Sim && QMetas.Active() && QMetas.RecordCount() > 0);
    tbSelecionar->setEnabled(!Sim);
    EditAno->setReadOnly(Sim);
    EditRCA->setReadOnly(Sim);
    ComboMes->setEnabled(!Sim);
    if (auto* b = findChild<QToolButton*>(QStringLiteral("sbRCA")))
        b->setEnabled(!Sim);
    for (QLineEdit* e : {EditAno, EditRCA})
        e->setStyleSheet(Sim ? QStringLiteral("background-color: #ffffe1;") : QString()); // the info colour
    DBGrid1->SetReadOnly(!Sim);
    // These column flags matter once the grid itself is unlocked: code and description stay closed
    // even while editing.
    for (int i = 0; i < DBGrid1->ColumnCount(); ++i) {
        bool meta = false;
        for (const char* c : kColunasMeta)
            meta = meta || DBGrid1->Columns(i)->FieldName == QLatin1String(c);
        DBGrid1->Columns(i)->SetReadOnly(!meta);
    }
}

void TFormMetaRcaDistri::tbAlterarClick()
{
    if (!QMetas.Active() || QMetas.IsEmpty()) {
        MostrarMensagem(QStringLiteral("Não foi encontrado nenhuma definição de negócio para as metas."), tmAdvertencia);
        return;
    }
    alteracao(true);
    if (TColumn* c = DBGrid1->ColumnByFieldName(QStringLiteral("mrd_fat_valor")))
        DBGrid1->SetSelectedIndex(c->Index());
    DBGrid1->setFocus();
}

// Also returns true when nothing is being edited, as there is nothing to save.
bool TFormMetaRcaDistri::tbGravarClick()
{
    if (!m_alterando)
        return true;
    // A row still being typed must be posted first, so that its values are among those collected
    // below.
    if (QMetas.IsEditing())
        QMetas.Post();
    alteracao(false);
    const int rca = EditRCA->text().trimmed().toInt(), mes = ComboMes->currentIndex(),
              ano = EditAno->text().trimmed().toInt();
    QList<TMetaNegocio> metas;
    // Rows are gathered without testing whether they changed, so the save receives the month's
    // list and not just the differences.
    QMetas.VisitarRegistros([&](bool) {
        metas << TMetaNegocio{QMetas[u"codigo_mestre"].AsInteger(), decimal(QMetas[u"mrd_fat_valor"]),
                              QMetas[u"mrd_fat_tipo_premio"].AsString(), decimal(QMetas[u"mrd_fat_premio"]),
                              decimal(QMetas[u"mrd_mix_valor"]), QMetas[u"mrd_mix_tipo_premio"].AsString(),
                              decimal(QMetas[u"mrd_mix_premio"])};
    });
    try {
        GravarMetasRcaDistri(dbkuo(), rca, mes, ano, m_tipoMeta, EditDiasUteis->text().toInt(), metas,
                             ObterDiasUteisMes(ano, mes));
    } catch (const std::exception& e) {
        // Editing was ended before the save, so it is resumed here. The cached changes have not
        // been committed and the typed values remain for another try.
        alteracao(true);
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return false;
    }
    // Marks the cache as stored only after the save succeeded; the list is then read again from
    // the database.
    QMetas.CommitUpdates();
    tbSelecionarClick();
    return true;
}

void TFormMetaRcaDistri::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    // The key is consumed whatever the answer, so Escape does not reach the base handling while
    // goals are being edited.
    if (Key == Qt::Key_Escape && m_alterando) {
        Key = 0;
        if (MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), tmConfirmacao) == 6) {
            // The open row is cancelled first, then CancelUpdates undoes the rows already posted
            // to the cache.
            if (QMetas.IsEditing())
                QMetas.Cancel();
            QMetas.CancelUpdates();
            alteracao(false);
        }
        return;
    }
    TFormBase::FormKeyDown(Key, Shift);
}

} // namespace tavoren
