#include "laws/orthotropic/SaveResulHypo_ortho3D_entrainee.h"

#include <iostream>
#include <string>

#include "frame/ParaGlob.h"
#include "frame/Verif.h"
#include "laws/orthotropic/Hypo_ortho3D_entrainee.h"

namespace {

const char* const classe_hypo_S3D = "Hypo_ortho3D_entrainee::SaveResulHypo_ortho3D_entrainee";

// Reads a label word then the tensor.
void Lit_tenseur_hypo(std::istream& ent, Tenseur3HH& t)
{
  std::string mot;
  ent >> mot;
  t.Lecture(ent);
}

}  // namespace

Loi_comp_abstraite::SaveResul& SaveResulHypo_ortho3D_entrainee::operator=(const SaveResul& a)
{
  const auto* s = dynamic_cast<const SaveResulHypo_ortho3D_entrainee*>(&a);
  KV_VERIF(s != nullptr, "\n erreur, on ne peut affecter qu'un SaveResulHypo_ortho3D_entrainee "
                             << "\n " << classe_hypo_S3D << "::operator=(..");
  if (s != this)
  {
    repere = s->repere;
    eps_loc_HH = s->eps_loc_HH;
    sig_loc_HH = s->sig_loc_HH;
    delta_eps_loc_HH = s->delta_eps_loc_HH;
    delta_sig_loc_HH = s->delta_sig_loc_HH;
    para_loi = s->para_loi;
  }
  return *this;
}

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
  KV_VERIF(cas == 1 || cas == 2, "\n cas non considere !!: cas= " << cas << "\n   " << classe_hypo_S3D
                                                                 << "::Ecriture_base_info(...");
  const std::streamsize ancienne = sort.precision(ParaGlob::NbdigdoCA());
  sort << "\n S_Ortho_3D  ";
  repere.Ecriture(sort, cas);
  sort << (cas == 1 ? " addi: " : "\n addi: ");
  if (!Avec_locaux())
  {
    sort << "0 ";
  }
  else
  {
    sort << "1 ";
    sort << "\n eps_loc_HH: ";
    eps_loc_HH->Ecriture(sort);
    sort << " sig_loc_HH: ";
    sig_loc_HH->Ecriture(sort);
    sort << "\n delta_eps_loc_HH: ";
    delta_eps_loc_HH->Ecriture(sort);
    sort << " delta_sig_loc_HH: ";
    delta_sig_loc_HH->Ecriture(sort);
    sort << "\n para_loi: ";
    para_loi->Ecrit(sort);
    sort << " ";
  }
  sort.precision(ancienne);
}

void SaveResulHypo_ortho3D_entrainee::Lecture_base_info(std::istream& ent, int cas)
{
  std::string mot;
  ent >> mot;
  KV_VERIF(mot == "S_Ortho_3D", "\nErreur : on attendait le mot cle: S_Ortho_3D "
                                    << " et on a lue " << mot << " " << classe_hypo_S3D << "::Lecture_base_info\n");
  KV_VERIF(cas == 1 || cas == 2, "\n cas non considere !!: cas= " << cas);
  repere.Lecture(ent, cas, classe_hypo_S3D);
  int addi = 0;
  ent >> mot >> addi;
  KV_VERIF(!ent.fail() && (addi == 0 || addi == 1),
           "\nErreur : indicateur addi illisible ou incorrect apres " << mot << " " << classe_hypo_S3D
                                                                       << "::Lecture_base_info\n");
  if (addi == 0)
  {
    Supprime_locaux();
    return;
  }
  Cree_locaux();
  Lit_tenseur_hypo(ent, *eps_loc_HH);
  Lit_tenseur_hypo(ent, *sig_loc_HH);
  Lit_tenseur_hypo(ent, *delta_eps_loc_HH);
  Lit_tenseur_hypo(ent, *delta_sig_loc_HH);
  ent >> mot;
  para_loi->Lecture(ent);
  KV_VERIF(!ent.fail() && para_loi->Taille() == 9, "\nErreur : para_loi doit avoir 9 composantes, on en a lue "
                                                       << para_loi->Taille() << " " << classe_hypo_S3D
                                                       << "::Lecture_base_info\n");
}

void SaveResulHypo_ortho3D_entrainee::Affiche() const
{
  std::cout << "\n SaveResulHypo_ortho3D_entrainee: ";
  repere.Affiche();
  const struct
  {
    const char* nom;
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
  if (para_loi)
  {
    std::cout << "\n para_loi: ";
    for (int i = 1; i <= 9; ++i) std::cout << " coef(" << i << ")= " << (*para_loi)(i);
    std::cout << " ";
  }
  std::cout << "\n .. fin SaveResulHypo_ortho3D_entrainee ... ";
}

void SaveResulHypo_ortho3D_entrainee::ChBase_des_grandeurs(const Mat_pleine& beta, const Mat_pleine& gamma)
{
  repere.ChBase(beta, gamma);
  for (PtrCopie<Tenseur3HH>* t : {&eps_loc_HH, &sig_loc_HH, &delta_eps_loc_HH, &delta_sig_loc_HH})
    if (*t)
      (*t)->ChBase(gamma);
}

void SaveResulHypo_ortho3D_entrainee::Complete_SaveResul(const BlocGen& bloc, const Tableau<Coordonnee>& tab_coor,
                                                         const Loi_comp_abstraite* loi)
{
  const auto* l = dynamic_cast<const Hypo_ortho3D_entrainee*>(loi);
  if (l != nullptr)
    repere.Complete(bloc, tab_coor, l->NomRepere(), l->Type_transport());
}
