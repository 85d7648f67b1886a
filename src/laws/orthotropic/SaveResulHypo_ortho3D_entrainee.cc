/*
 * Copies, saves, rereads and transforms the point record of an orthotropic law that keeps total
 * and incremental strain and stress in the material frame. The frame, the moduli and the common
 * text come from SaveResulOrtho; the four tensors are added here. Writing and reading must go
 * through the tensors in the same order, since their labels are skipped without being compared.
 * The tensors and para_loi are created and released together, because one flag in the text stands
 * for all five.
 */
#include "laws/orthotropic/SaveResulHypo_ortho3D_entrainee.h"

#include <iostream>
#include <string>

#include "frame/Verif.h"
#include "laws/orthotropic/Hypo_ortho3D_entrainee.h"

namespace {

const char* const classe_hypo_S3D = "Hypo_ortho3D_entrainee::SaveResulHypo_ortho3D_entrainee";

}  // namespace

// The pointer form of the cast gives null for another kind of record, which lets the check stop
// with a message. Copie_repere brings the frame and para_loi, so only the tensors remain to be
// copied.
Loi_comp_abstraite::SaveResul& SaveResulHypo_ortho3D_entrainee::operator=(const SaveResul& a)
{
  const auto* s = dynamic_cast<const SaveResulHypo_ortho3D_entrainee*>(&a);
  KV_VERIF(s != nullptr, "\n erreur, on ne peut affecter qu'un SaveResulHypo_ortho3D_entrainee "
                             << "\n " << classe_hypo_S3D << "::operator=(..");
  if (s != this)
  {
    Copie_repere(*s);
    eps_loc_HH = s->eps_loc_HH;
    sig_loc_HH = s->sig_loc_HH;
    delta_eps_loc_HH = s->delta_eps_loc_HH;
    delta_sig_loc_HH = s->delta_sig_loc_HH;
  }
  return *this;
}

// Each record is tested on its own, so one that already exists keeps its contents and only the
// absent ones are added.
void SaveResulHypo_ortho3D_entrainee::Cree_locaux()
{
  if (!eps_loc_HH)
    eps_loc_HH.Cree();
  if (!sig_loc_HH)
    sig_loc_HH.Cree();
  if (!delta_eps_loc_HH)
    delta_eps_loc_HH.Cree();
  if (!delta_sig_loc_HH)
    delta_sig_loc_HH.Cree();
  if (!para_loi)
    para_loi.Cree(9);
}

void SaveResulHypo_ortho3D_entrainee::Supprime_locaux()
{
  eps_loc_HH.Libere();
  sig_loc_HH.Libere();
  delta_eps_loc_HH.Libere();
  delta_sig_loc_HH.Libere();
  para_loi.Libere();
}

void SaveResulHypo_ortho3D_entrainee::Ecriture_base_info(std::ostream& sort, int cas)
{
  // The raised precision has to last until the tensors and moduli are written, hence the former
  // value is kept and put back at the end.
  const std::streamsize ancienne =
      Ecriture_repere(sort, cas, "\n S_Ortho_3D  ", classe_hypo_S3D, Avec_locaux());
  if (Avec_locaux())
  {
    sort << "\n eps_loc_HH: ";
    eps_loc_HH->Ecriture(sort);
    sort << " sig_loc_HH: ";
    sig_loc_HH->Ecriture(sort);
    sort << "\n delta_eps_loc_HH: ";
    delta_eps_loc_HH->Ecriture(sort);
    sort << " delta_sig_loc_HH: ";
    delta_sig_loc_HH->Ecriture(sort);
    Ecriture_para_loi(sort);
  }
  sort.precision(ancienne);
}

void SaveResulHypo_ortho3D_entrainee::Lecture_base_info(std::istream& ent, int cas)
{
  Lecture_repere(ent, cas, "S_Ortho_3D", classe_hypo_S3D);
  if (!Lecture_addi(ent, classe_hypo_S3D))
  {
    // Flag 0 means the text holds no local records; those held before the read are dropped so that
    // the state matches what was saved.
    Supprime_locaux();
    return;
  }
  Cree_locaux();
  Lit_tenseur(ent, *eps_loc_HH);
  Lit_tenseur(ent, *sig_loc_HH);
  Lit_tenseur(ent, *delta_eps_loc_HH);
  Lit_tenseur(ent, *delta_sig_loc_HH);
  // With true a failed stream stops the run. As a failure persists in the stream, this also
  // catches one met while the four tensors above were read.
  Lecture_para_loi(ent, 9, classe_hypo_S3D, true);
}

void SaveResulHypo_ortho3D_entrainee::Affiche() const
{
  std::cout << "\n SaveResulHypo_ortho3D_entrainee: ";
  repere.Affiche();
  const struct
  {
    const char* nom;
    // A reference, so building the table copies no tensor.
    const PtrCopie<Tenseur3HH>& t;
  } tenseurs[] = {{"\n eps_loc_HH= ", eps_loc_HH},
                  {"\n sig_loc_HH= ", sig_loc_HH},
                  {"\n delta_eps_loc_HH= ", delta_eps_loc_HH},
                  {"\n delta_sig_loc_HH= ", delta_sig_loc_HH}};
  for (const auto& t : tenseurs)
    if (t.t)
    {
      std::cout << t.nom;
      t.t->Ecriture(std::cout);
    }
  Affiche_para_loi(9);
  std::cout << "\n .. fin SaveResulHypo_ortho3D_entrainee ... ";
}

void SaveResulHypo_ortho3D_entrainee::ChBase_des_grandeurs(const Mat_pleine& beta, const Mat_pleine& gamma)
{
  repere.ChBase(beta, gamma);
  // Pointers are listed because the loop must change the members themselves; a list of values
  // would hold copies. The tensors have contravariant components, so gamma alone transforms them.
  for (PtrCopie<Tenseur3HH>* t : {&eps_loc_HH, &sig_loc_HH, &delta_eps_loc_HH, &delta_sig_loc_HH})
    if (*t)
      (*t)->ChBase(gamma);
}

void SaveResulHypo_ortho3D_entrainee::Complete_SaveResul(const BlocGen& bloc, const Tableau<Coordonnee>& tab_coor,
                                                         const Loi_comp_abstraite* loi)
{
  // The cast gives null for a null loi as well as for another law, and the record then stays as it
  // is. A block of another frame name is turned down inside repere.Complete.
  const auto* l = dynamic_cast<const Hypo_ortho3D_entrainee*>(loi);
  if (l != nullptr)
    repere.Complete(bloc, tab_coor, l->NomRepere(), l->Type_transport());
}
