/*
 * Manages the point record of a law that projects the result of an inner law onto a material
 * frame. Besides the frame and optional local records, it holds the inner law's own record, stress
 * and energies and a weight f_ponder, the last three at t and t+dt. Commit, roll-back, restart,
 * printing, change of basis and frame attachment are each applied here and then, or in between,
 * passed on to the inner record when there is one. The restart text has no separators beyond its
 * labels, so the reader must follow the writer's order exactly.
 */
#include "laws/orthotropic/SaveResulProjection_anisotrope_3D.h"

#include <iostream>
#include <string>

#include "frame/ParaGlob.h"
#include "frame/Verif.h"
#include "laws/orthotropic/Projection_anisotrope_3D.h"

namespace {

const char* const classe_SProj = "Projection_anisotrope_3D::SaveResulProjection_anisotrope_3D";

// Reads a label word then an int flag 0 or 1.
int Lit_drapeau_proj(std::istream& ent)
{
  std::string mot;
  // Stays -1 when the stream had already failed before the number, since nothing is then stored.
  int d = -1;
  ent >> mot >> d;
  // The stream state must be tested too: extracting a number from unreadable text stores 0, which
  // would otherwise pass as a valid flag.
  KV_VERIF(!ent.fail() && (d == 0 || d == 1), "\nErreur : indicateur illisible ou incorrect apres "
                                                  << mot << " " << classe_SProj << "::Lecture_base_info\n");
  return d;
}

}  // namespace

// The inner record is the one made by s->Nevez_SaveResul(), not s itself, so the caller keeps its
// own. A null s gives a record without inner part, a case the other methods test for.
SaveResulProjection_anisotrope_3D::SaveResulProjection_anisotrope_3D(const SaveResul* s)
    : interne(s != nullptr ? s->Nevez_SaveResul() : nullptr)
{
}

// Stops the run: a record has to be built from the inner law's record, or from an explicit null.
SaveResulProjection_anisotrope_3D::SaveResulProjection_anisotrope_3D()
{
  KV_ARRET("\n erreur, le constructeur par defaut ne doit pas etre utilise !"
           << "\n " << classe_SProj << "::SaveResulProjection_anisotrope_3D()");
}

Loi_comp_abstraite::SaveResul& SaveResulProjection_anisotrope_3D::operator=(const SaveResul& a)
{
  const auto* s = dynamic_cast<const SaveResulProjection_anisotrope_3D*>(&a);
  KV_VERIF(s != nullptr, "\n erreur, on ne peut affecter qu'un SaveResulProjection_anisotrope_3D "
                             << "\n " << classe_SProj << "::operator=(..");
  if (s != this)
  {
    // Both times of each pair are copied, so a roll-back on the copy gives the same state as on
    // the source.
    repere = s->repere;
    eps_loc_HH = s->eps_loc_HH;
    sig_loc_HH = s->sig_loc_HH;
    para_loi = s->para_loi;
    interne = s->interne;
    l_sigoHH = s->l_sigoHH;
    l_sigoHH_t = s->l_sigoHH_t;
    l_energ = s->l_energ;
    l_energ_t = s->l_energ_t;
    f_ponder = s->f_ponder;
    f_ponder_t = s->f_ponder_t;
  }
  return *this;
}

void SaveResulProjection_anisotrope_3D::Cree_locaux()
{
  eps_loc_HH.Cree();
  sig_loc_HH.Cree();
  // Six moduli here, the number required again when the record is read.
  para_loi.Cree(6);
}

// Commits this record's own pairs, then the inner record, so both stay at the same time. The local
// tensors and para_loi have no value at t and are left alone.
void SaveResulProjection_anisotrope_3D::TdtversT()
{
  repere.TdtversT();
  f_ponder_t = f_ponder;
  l_sigoHH_t = l_sigoHH;
  l_energ_t = l_energ;
  if (interne)
    interne->TdtversT();
}

// Mirror of TdtversT: each pair goes back to its value at t and the inner record follows,
// otherwise the two laws would restart the step from different states.
void SaveResulProjection_anisotrope_3D::TversTdt()
{
  repere.TversTdt();
  f_ponder = f_ponder_t;
  l_sigoHH = l_sigoHH_t;
  l_energ = l_energ_t;
  if (interne)
    interne->TversTdt();
}

void SaveResulProjection_anisotrope_3D::Ecriture_base_info(std::ostream& sort, int cas)
{
  KV_VERIF(cas == 1 || cas == 2, "\n cas non considere !!: cas= " << cas << "\n   " << classe_SProj
                                                                 << "::Ecriture_base_info(...");
  const std::streamsize ancienne = sort.precision(ParaGlob::NbdigdoCA());
  sort << "\n S_Proj_aniso_3D  ";
  // The weight is taken at t, while the inner stress and energies further down are those at t+dt;
  // after TdtversT the two times hold the same values.
  sort << " Pond= " << f_ponder_t << " ";
  sort << " avec_save_result " << (interne ? 1 : 0) << " ";
  // The inner record writes its full text, key included, in the middle of this one. The flag just
  // before tells the reader to hand over the stream at this point.
  if (interne)
    interne->Ecriture_base_info(sort, cas);
  sort << " sig_intHH ";
  l_sigoHH.Ecriture(sort);
  sort << l_energ;
  repere.Ecriture(sort, cas);
  // Each of the three local records has a flag of its own, so here they may be present
  // independently of one another.
  if (eps_loc_HH)
  {
    sort << "\n addi_eps_loc: 1  ";
    eps_loc_HH->Ecriture(sort);
  }
  else
  {
    sort << " addi_eps_loc: 0 ";
  }
  if (sig_loc_HH)
  {
    sort << "\n addi_sig_loc: 1 ";
    sig_loc_HH->Ecriture(sort);
  }
  else
  {
    sort << " addi_sig_loc: 0 ";
  }
  if (para_loi)
  {
    sort << " addi_para_loi: 1 ";
    para_loi->Ecrit(sort);
    sort << " ";
  }
  else
  {
    sort << " addi_para_loi: 0 ";
  }
  sort.precision(ancienne);
}

void SaveResulProjection_anisotrope_3D::Lecture_base_info(std::istream& ent, int cas)
{
  std::string mot;
  ent >> mot;
  KV_VERIF(mot == "S_Proj_aniso_3D", "\nErreur : on attendait le mot cle: S_Proj_aniso_3D "
                                         << " et on a lue " << mot << " " << classe_SProj << "::Lecture_base_info\n");
  KV_VERIF(cas == 1 || cas == 2, "\n cas non considere !!: cas= " << cas);
  ent >> mot >> f_ponder;
  // One weight is saved, so both times receive it and a roll-back right after the read changes
  // nothing.
  f_ponder_t = f_ponder;
  if (Lit_drapeau_proj(ent) == 1)
  {
    // The text does not say which kind the inner record is, so it cannot be created here: the
    // container must already have been supplied at construction.
    KV_VERIF(interne, "\n *** erreur en lecture des infos specifiques a la loi de comportement interne "
                          << " il n'y a pas de conteneur definit ! on ne peut pas continuer "
                          << "\n " << classe_SProj << "::Lecture_base_info(...");
    interne->Lecture_base_info(ent, cas);
  }
  ent >> mot;
  l_sigoHH_t.Lecture(ent);
  l_sigoHH = l_sigoHH_t;
  ent >> l_energ_t;
  l_energ = l_energ_t;
  // Covers everything extracted so far, the weight included, because a stream failure persists
  // until it is cleared.
  KV_VERIF(!ent.fail(), "\nErreur : contrainte ou energies de la loi interne illisibles " << classe_SProj
                                                                                          << "::Lecture_base_info\n");
  repere.Lecture(ent, cas, classe_SProj);
  // The three flags are read in the order they were written: strain, stress, moduli. A 0 releases
  // what was held, so that no older local value survives the read.
  if (Lit_drapeau_proj(ent) == 1)
    eps_loc_HH.Cree().Lecture(ent);
  else
    eps_loc_HH.Libere();
  if (Lit_drapeau_proj(ent) == 1)
    sig_loc_HH.Cree().Lecture(ent);
  else
    sig_loc_HH.Libere();
  if (Lit_drapeau_proj(ent) == 1)
  {
    para_loi.Cree(6).Lecture(ent);
    KV_VERIF(para_loi->Taille() == 6, "\nErreur : para_loi doit avoir 6 composantes, on en a lue "
                                          << para_loi->Taille() << " " << classe_SProj << "::Lecture_base_info\n");
  }
  else
  {
    para_loi.Libere();
  }
}

void SaveResulProjection_anisotrope_3D::Affiche() const
{
  std::cout << "\n SaveResulProjection_anisotrope_3D: ";
  if (interne)
  {
    std::cout << "\n SaveResul_loi_interne: ";
    interne->Affiche();
  }
  std::cout << "\n l_sigoHH: ";
  l_sigoHH.Ecriture(std::cout);
  std::cout << "\n l_sigoHH_t: ";
  l_sigoHH_t.Ecriture(std::cout);
  std::cout << "\n l_energ: " << l_energ << "\n l_energ_t: " << l_energ_t << "\n f_ponder: " << f_ponder
            << "\n f_ponder_t: " << f_ponder_t;
  // The frame is printed in the style of the restart text, with the carried frame at t, where
  // repere.Affiche would show the one at t+dt.
  if (repere.OB() != nullptr)
    std::cout << " O_B: " << *repere.OB();
  else if (repere.OH() != nullptr)
    std::cout << " O_H: " << *repere.OH();
  std::cout << " Op_H_t: " << repere.Op_Ht() << " ";
  // The strain decides for the whole local part: stress and moduli are printed under this test,
  // each after a check of its own.
  if (eps_loc_HH)
  {
    std::cout << " addi: 1 ";
    std::cout << "\n eps_loc_HH: ";
    eps_loc_HH->Ecriture(std::cout);
    if (sig_loc_HH)
    {
      std::cout << "\n sig_loc_HH: ";
      sig_loc_HH->Ecriture(std::cout);
    }
    if (para_loi)
    {
      std::cout << "\n para_loi: ";
      para_loi->Ecrit(std::cout);
      std::cout << " ";
    }
  }
  else
  {
    std::cout << " addi: 0 ";
  }
  std::cout << "\n .. fin SaveResulProjection_anisotrope_3D ... ";
}

void SaveResulProjection_anisotrope_3D::ChBase_des_grandeurs(const Mat_pleine& beta, const Mat_pleine& gamma)
{
  repere.ChBase(beta, gamma);
  // The inner record receives both matrices, as it may hold a frame of its own to transform.
  if (interne)
    interne->ChBase_des_grandeurs(beta, gamma);
  // The stress of the inner law is transformed at both times; were one left out, a commit or
  // roll-back would mix components of two bases.
  l_sigoHH.ChBase(gamma);
  l_sigoHH_t.ChBase(gamma);
  if (eps_loc_HH)
    eps_loc_HH->ChBase(gamma);
  if (sig_loc_HH)
    sig_loc_HH->ChBase(gamma);
}

void SaveResulProjection_anisotrope_3D::Complete_SaveResul(const BlocGen& bloc, const Tableau<Coordonnee>& tab_coor,
                                                           const Loi_comp_abstraite* loi)
{
  const auto* l = dynamic_cast<const Projection_anisotrope_3D*>(loi);
  // Without the right law there is neither a frame name nor an inner law to ask for, so nothing is
  // attached at either level.
  if (l == nullptr)
    return;
  repere.Complete(bloc, tab_coor, l->NomRepere(), l->Type_transport());
  // Called whether or not the block was taken above: the inner law gets the same block and can
  // compare it with its own frame name, which may differ.
  if (interne)
    interne->Complete_SaveResul(bloc, tab_coor, l->Loi_interne());
}
