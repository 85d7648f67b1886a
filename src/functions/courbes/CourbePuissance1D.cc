/*
 * Holds the parameters of power curves and handles their input, display and restart record; it
 * evaluates nothing itself. A kind supplies its names through textes, so the same code serves
 * several kinds. The parameters come from a data file, from a restart record or from another curve
 * of the same kind, and Complet_courbe then tells whether alpha was ever set.
 */
#include "functions/courbes/CourbePuissance1D.h"

#include <iomanip>
#include <iostream>

#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/UtilLecture.h"
#include "frame/Verif.h"

// alpha starts at -ConstMath::tresgrand as a "not read yet" mark, which Complet_courbe looks for;
// n and gamma start at ordinary values and carry no such mark.
CourbePuissance1D::CourbePuissance1D(std::string nom, EnumCourbe1D typ, const Textes& tex)
    : CourbeAnalytique1D(std::move(nom), typ), alpha(-ConstMath::tresgrand), n(1.), gamma(0.), textes(&tex)
{
}

CourbePuissance1D::CourbePuissance1D(const Courbe1D& Co, EnumCourbe1D typ, const Textes& tex)
    : CourbeAnalytique1D(Co), alpha(-ConstMath::tresgrand), n(1.), gamma(0.), textes(&tex)
{
  // The kind must be checked before the static_cast below, which does no check of its own and
  // would read foreign memory as alpha, n and gamma.
  VerifType(Co, typ, std::string("\n erreur dans le constructeur de copie pour une courbe ") + tex.copie + " ",
            std::string("\n ") + tex.classe + "::" + tex.classe + "(const Courbe1D& Co) ");
  const CourbePuissance1D& C = static_cast<const CourbePuissance1D&>(Co);
  alpha = C.alpha;
  n = C.n;
  gamma = C.gamma;
}

bool CourbePuissance1D::Complet_courbe() const
{
  // Exact equality is enough here, because the mark is only ever assigned, never computed.
  const bool ok = Complet_var() && !(alpha == -ConstMath::tresgrand);
  if (!ok && ParaGlob::NiveauImpression() > 0)
  {
    std::cout << "\n ***** la courbe n'est pas complete ";
    Affiche();
  }
  return ok;
}

void CourbePuissance1D::Affiche() const
{
  std::cout << "\n " << textes->classe << ": nom_ref= " << nom_ref << "\n alpha=" << alpha << " n= " << n
            << " gamma= " << gamma;
}

void CourbePuissance1D::LectDonnParticulieres_courbes(const std::string& nom, UtilLecture* entreePrinc)
{
  LectureNom(nom, entreePrinc);
  Suivant_entete(entreePrinc);
  const std::string tag = std::string("**") + textes->classe + "::LectureDonneesParticulieres**";
  // The three pairs are read in this fixed order: gamma, alpha, n, as in the example printed by
  // Info_commande_Courbes1D.
  PaireRequise(entreePrinc, "gamma=", gamma, "\n erreur en lecture du coefficient gamma , on attendait le mot cle: gamma=", tag);
  PaireRequise(entreePrinc, "alpha=", alpha, "\n erreur en lecture du coefficient alpha , on attendait le mot cle: alpha=", tag);
  PaireRequise(entreePrinc, "n=", n, "\n erreur en lecture de l'exposant n , on attendait le mot cle: n=", tag);
}

void CourbePuissance1D::Ecriture_base_info(std::ostream& sort, int cas)
{
  if (cas != 1)
    return;
  sort << std::setprecision(ParaGlob::NbdigdoCA());
  // Lecture_base_info reads by position, so the class name, the order and the one-word labels must
  // change in both places together.
  sort << " " << textes->classe << " " << "  gamma= " << gamma << " alpha= " << alpha << " n= " << n;
}

void CourbePuissance1D::Lecture_base_info(std::istream& ent, int cas)
{
  if (cas != 1)
    return;
  std::string mot;
  ent >> mot;
  const std::string qui = std::string("\n ") + textes->classe + "::Lecture_base_info(... ";
  KV_VERIF(mot == textes->classe, "\n erreur dans la vérification du type de courbe lue " << qui);
  // Each mot swallows a label without checking it; only the class name above is compared.
  ent >> mot >> gamma >> mot >> alpha >> mot >> n;
  VerifLectureBI(ent, qui);
}

void CourbePuissance1D::Info_commande_Courbes1D(UtilLecture& entreePrinc)
{
  std::ostream* s = SortieInfo(entreePrinc);
  if (s == nullptr)
    return;
  *s << "\n#............................................"
     << "\n# exemple de definition d'une courbe " << textes->exemple << "|"
     << "\n#"
     << "\n courbe_monte   " << textes->mot_cle << "  # nom de la courbe puis le type de la courbe"
     << "\n      # def des coeff de la courbe " << textes->coeffs << " "
     << "\n      gamma= 10. alpha= -2. n= 1.3"
     << std::endl;
}

void CourbePuissance1D::SchemaXML_Courbes1D(std::ostream& sort, Enum_IO_XML enu)
{
  (void)sort;
  (void)enu;
}
