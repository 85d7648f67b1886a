#include "laws/orthotropic/SaveResulLoi_ortho2D_C_entrainee.h"

#include <iostream>
#include <string>

#include "Resolin/Mat_pleine.h"
#include "frame/ParaGlob.h"
#include "frame/Verif.h"
#include "laws/orthotropic/Loi_ortho2D_C_entrainee.h"

namespace {

const char* const classe_S2D = "Loi_ortho2D_C_entrainee::SaveResulLoi_ortho2D_C_entrainee";

// Reads a label word then the tensor.
void Lit_tenseur_2D(std::istream& ent, Tenseur2HH& t)
{
  std::string mot;
  ent >> mot;
  t.Lecture(ent);
}

}  // namespace

Loi_comp_abstraite::SaveResul& SaveResulLoi_ortho2D_C_entrainee::operator=(const SaveResul& a)
{
  const auto* s = dynamic_cast<const SaveResulLoi_ortho2D_C_entrainee*>(&a);
  KV_VERIF(s != nullptr, "\n erreur, on ne peut affecter qu'un SaveResulLoi_ortho2D_C_entrainee "
                             << "\n " << classe_S2D << "::operator=(..");
  if (s != this)
  {
    repere = s->repere;
    eps_loc_HH = s->eps_loc_HH;
    sig_loc_HH = s->sig_loc_HH;
    para_loi = s->para_loi;
    eps33_tdt = s->eps33_tdt;
    eps33_t = s->eps33_t;
  }
  return *this;
}

void SaveResulLoi_ortho2D_C_entrainee::Cree_locaux()
{
  eps_loc_HH.Cree();
  sig_loc_HH.Cree();
  para_loi.Cree(7);
}

void SaveResulLoi_ortho2D_C_entrainee::Supprime_locaux()
{
  eps_loc_HH.Libere();
  sig_loc_HH.Libere();
  para_loi.Libere();
}

void SaveResulLoi_ortho2D_C_entrainee::Ecriture_base_info(std::ostream& sort, int cas)
{
  KV_VERIF(cas == 1 || cas == 2, "\n cas non considere !!: cas= " << cas << "\n   " << classe_S2D
                                                                 << "::Ecriture_base_info(...");
  const std::streamsize ancienne = sort.precision(ParaGlob::NbdigdoCA());
  sort << "\n S_Ortho_2D_C  ";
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
    sort << "\n sig_loc_HH: ";
    sig_loc_HH->Ecriture(sort);
    sort << "\n para_loi: ";
    para_loi->Ecrit(sort);
    sort << " ";
  }
  sort.precision(ancienne);
}

void SaveResulLoi_ortho2D_C_entrainee::Lecture_base_info(std::istream& ent, int cas)
{
  std::string mot;
  ent >> mot;
  KV_VERIF(mot == "S_Ortho_2D_C", "\nErreur : on attendait le mot cle: S_Ortho_2D_C "
                                      << " et on a lue " << mot << " " << classe_S2D << "::Lecture_base_info\n");
  KV_VERIF(cas == 1 || cas == 2, "\n cas non considere !!: cas= " << cas);
  repere.Lecture(ent, cas, classe_S2D);
  KV_VERIF(repere.Op_Ht().NbVecteur() == 2 && repere.Op_Ht().Dimension() == 2,
           "\nErreur : le repere Op_H_t doit avoir 2 vecteurs de dimension 2 " << classe_S2D
                                                                              << "::Lecture_base_info\n");
  int addi = 0;
  ent >> mot >> addi;
  KV_VERIF(!ent.fail() && (addi == 0 || addi == 1),
           "\nErreur : indicateur addi illisible ou incorrect apres " << mot << " " << classe_S2D
                                                                       << "::Lecture_base_info\n");
  if (addi == 0)
  {
    Supprime_locaux();
    return;
  }
  Cree_locaux();
  Lit_tenseur_2D(ent, *eps_loc_HH);
  Lit_tenseur_2D(ent, *sig_loc_HH);
  ent >> mot;
  para_loi->Lecture(ent);
  KV_VERIF(para_loi->Taille() == 7, "\nErreur : para_loi doit avoir 7 composantes, on en a lue "
                                        << para_loi->Taille() << " " << classe_S2D << "::Lecture_base_info\n");
}

void SaveResulLoi_ortho2D_C_entrainee::Affiche() const
{
  std::cout << "\n SaveResulLoi_ortho2D_C_entrainee: ";
  repere.Affiche();
  if (eps_loc_HH)
  {
    std::cout << "\n eps_loc_HH= ";
    eps_loc_HH->Ecriture(std::cout);
    std::cout << "\n sig_loc_HH= ";
    sig_loc_HH->Ecriture(std::cout);
  }
  if (para_loi)
  {
    std::cout << "\n para_loi: ";
    for (int i = 1; i <= 7; ++i) std::cout << " coef(" << i << ")= " << (*para_loi)(i);
    std::cout << " ";
  }
  std::cout << "\n .. fin SaveResulLoi_ortho2D_C_entrainee ... ";
}

void SaveResulLoi_ortho2D_C_entrainee::ChBase_des_grandeurs(const Mat_pleine& beta, const Mat_pleine& gamma)
{
  KV_VERIF(beta.Nb_colonne() == 2 && beta.Nb_ligne() == 2,
           "\nErreur : la dimension devrait etre 2 pour la matrice de changement de base = beta!"
               << " alors n_colonne= " << beta.Nb_colonne() << " et nb_ligne= " << beta.Nb_ligne()
               << " \n SaveResulLoi_ortho2D_C_entrainee::ChBase_des_grandeurs(... ");
  KV_VERIF(gamma.Nb_colonne() == 2 && gamma.Nb_ligne() == 2,
           "\nErreur : la dimension devrait etre 2 pour la matrice de changement de base = gamma!"
               << " alors n_colonne= " << gamma.Nb_colonne() << " et nb_ligne= " << gamma.Nb_ligne()
               << " \n SaveResulLoi_ortho2D_C_entrainee::ChBase_des_grandeurs(... ");
  repere.ChBase(beta, gamma);
  if (eps_loc_HH)
    eps_loc_HH->ChBase(gamma);
  if (sig_loc_HH)
    sig_loc_HH->ChBase(gamma);
}

void SaveResulLoi_ortho2D_C_entrainee::Complete_SaveResul(const BlocGen& bloc, const Tableau<Coordonnee>& tab_coor,
                                                          const Loi_comp_abstraite* loi)
{
  const auto* l = dynamic_cast<const Loi_ortho2D_C_entrainee*>(loi);
  if (l != nullptr)
    repere.Complete(bloc, tab_coor, l->NomRepere(), l->Type_transport());
}
